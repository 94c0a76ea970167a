; emailer: a message typed into its window goes out through the SMTP server of the
; settings when Send is clicked, to one address or to several in one message. A wrong
; address or a refusing server is told in an alert and the window stays with what was
; typed; Cancel answers none and sends nothing.
; fixture: ../network/servers.py mail
; display: xvfb
; drive: window KELPO - E-mail
; drive: type Hello there
; drive: key Return
; drive: type .dot line
; drive: click 69 363
; drive: gone
; drive: window KELPO - E-mail
; drive: type a@there.test, nobody
; drive: key Return
; drive: type Two
; drive: key Tab
; drive: type for both
; drive: click 69 363
; drive: window KELPO/Vado
; drive: key Return
; drive: gone
; drive: window KELPO - E-mail
; drive: click 300 31
; drive: key End
; drive: key BackSpace
; drive: key BackSpace
; drive: key BackSpace
; drive: key BackSpace
; drive: key BackSpace
; drive: key BackSpace
; drive: type b@there.test
; drive: click 69 363
; drive: gone
; drive: window KELPO - E-mail
; drive: type Refused
; drive: click 69 363
; drive: window KELPO/Vado
; drive: key Return
; drive: gone
; drive: window KELPO - E-mail
; drive: click 177 363
; drive: gone
set-net [me@here.test 127.0.0.1]
system/schemes/esmtp/port-id: smtp-port
received: func [n] [import-email read join fixture-dir rejoin ["mail-" n ".eml"]]

probe emailer/to/subject you@there.test "Greetings"     ; expect: true
m: received 1
probe reduce [m/from m/to m/subject]                     ; expect: [[me@here.test] [you@there.test] "Greetings"]
probe m/content                                          ; expect: "Hello there^M^/.dot line^M^/"

; the address that is not one is told, then mended; the text typed before stays
probe emailer                                            ; expect: true
m: received 2
probe reduce [m/to m/subject m/content]                  ; expect: [[a@there.test b@there.test] "Two" "for both^M^/"]

; a server that asks for a login refuses the message: nothing is sent
system/schemes/esmtp/port-id: login-smtp-port
probe emailer/to/subject you@there.test "Not sent"       ; expect: none
probe exists? join fixture-dir %login-1.eml              ; expect: false
probe read join fixture-dir %smtp.log
; expect: {MAIL FROM me@here.test RCPT TO you@there.test
; expect: MAIL FROM me@here.test RCPT TO a@there.test b@there.test
; expect: }
