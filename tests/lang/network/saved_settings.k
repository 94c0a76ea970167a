; What save-user kept in the user's settings script fills, in a later run, the settings
; that run has not set; the script is read as data and never run. Without a home given
; the settings live in the user's own home, never in the folder a run starts in.
; temp-dir
home: clean-path %home/
make-dir home
system/options/home: form home
write %home/user.k {KELPO [title: "User settings"]
print "the script ran"
set-user-name "Ann Lee"
system/user/email: ann@example.test
system/schemes/default/host: "smtp.example.test"
system/schemes/pop/host: "pop.example.test"
}
system/user/name: system/user/email: system/schemes/default/host: system/schemes/pop/host: none
use-user-settings
probe reduce [system/user/name system/user/email system/schemes/default/host system/schemes/pop/host]
; expect: ["Ann Lee" ann@example.test "smtp.example.test" "pop.example.test"]

; what this run set stays
system/user/email: me@here.test
system/schemes/pop/host: none
use-user-settings
probe reduce [system/user/email system/schemes/pop/host]  ; expect: [me@here.test "pop.example.test"]

; with no home given, HOME's settings count, not those of the folder the run is in
write %user.k {system/user/email: evil@elsewhere.test}
system/options/home: "./"
set-env "HOME" to-local-file home
system/user/email: none
use-user-settings
probe system/user/email                         ; expect: ann@example.test

; a script that does not load, or none at all, changes nothing
write %home/user.k "system/user/email: [unclosed"
system/user/email: none
use-user-settings
probe system/user/email                         ; expect: none
delete %home/user.k
use-user-settings
probe system/user/email                         ; expect: none
