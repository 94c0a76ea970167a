; set-user: the fields start from the settings; Save sets them, keeps them in the user's
; settings script beside its other lines and answers true; an empty field clears its
; setting; a wrong address is told in an alert and the dialog stays; Escape and closing
; the window answer none and change nothing.
; display: xvfb
; temp-dir
; drive: window KELPO - User settings
; drive: key ctrl+a
; drive: type Ann Lee
; drive: key Tab
; drive: type ann@example.test
; drive: key Tab
; drive: type 127.0.0.1
; drive: key Tab
; drive: type pop.example.test
; drive: click 206 167
; drive: gone
; drive: window KELPO - User settings
; drive: key Tab
; drive: key ctrl+a
; drive: type not an address
; drive: key Return
; drive: window KELPO/Vado
; drive: key Return
; drive: gone
; drive: window KELPO - User settings
; drive: key Escape
; drive: gone
; drive: window KELPO - User settings
; drive: type Someone Else
; drive: close
; drive: gone
; drive: window KELPO - User settings
; drive: key Tab
; drive: key Tab
; drive: key Tab
; drive: key ctrl+a
; drive: key BackSpace
; drive: key Return
; drive: gone
make-dir %home/
system/options/home: clean-path %home/
write-user [print "my own line"]
system/user/name: "Ann"
show-settings: does [
    probe reduce [system/user/name system/user/email system/schemes/default/host system/network/smtp system/schemes/pop/host]
]

probe set-user                                           ; expect: true
show-settings                                            ; expect: ["Ann Lee" ann@example.test "127.0.0.1" "127.0.0.1" "pop.example.test"]
probe set-user                                           ; expect: none
show-settings                                            ; expect: ["Ann Lee" ann@example.test "127.0.0.1" "127.0.0.1" "pop.example.test"]
probe set-user                                           ; expect: none
show-settings                                            ; expect: ["Ann Lee" ann@example.test "127.0.0.1" "127.0.0.1" "pop.example.test"]
; the last one clears the mail box server alone
probe set-user                                           ; expect: true
show-settings                                            ; expect: ["Ann Lee" ann@example.test "127.0.0.1" "127.0.0.1" none]
print read %home/user.k
; expect: KELPO [title: "User settings"]
; expect: print "my own line"
; expect: set-user-name "Ann Lee"
; expect: system/user/email: ann@example.test
; expect: system/schemes/default/host: "127.0.0.1"
; expect:
; a later run that does the script has them again
system/user/name: system/user/email: system/schemes/default/host: none
do %home/user.k                                          ; expect: my own line
probe reduce [system/user/name system/user/email system/schemes/default/host]  ; expect: ["Ann Lee" ann@example.test "127.0.0.1"]
