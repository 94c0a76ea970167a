; pop:// and imap:// reads from dovecot, and SMTP sending through mail ports to
; aiosmtpd (tests/lang/network/servers.py and smtp_server.py).
; fixture: servers.py mail
pop: to-url join "pop://alice:wonder@127.0.0.1:" pop-port
imap: to-url join "imap://alice:wonder@127.0.0.1:" imap-port
probe read pop                                     ; expect: []
probe read imap                                    ; expect: []

; SMTP: the message goes out with CR LF line ends (a lone CR ends a line too) and
; leading dots doubled; the server stores exactly what it received, dots taken off again
mail: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (smtp-port)]
message: "Subject: first^/^/one^/.dot line^Mlone CR^M^/last"
probe same? mail insert mail reduce ["me@here.test" [you@there.test "other@there.test"] message]  ; expect: true
probe (read join fixture-dir %mail-1.eml) = "Subject: first^M^/^M^/one^M^/.dot line^M^/lone CR^M^/last^M^/"  ; expect: true
insert mail ["me@here.test" "you@there.test" ""]
probe read/binary join fixture-dir %mail-2.eml      ; expect: #{0D0A}
close mail
close mail

; the server that wants AUTH LOGIN after refusing AUTH PLAIN
login: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (login-smtp-port) user: "alice" pass: "wonder"]
insert login ["me@here.test" [you@there.test] "Subject: authed^/^/hello"]
close login
probe (read join fixture-dir %login-1.eml) = "Subject: authed^M^/^M^/hello^M^/"  ; expect: true
wrong: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (login-smtp-port) user: "alice" pass: "bad"]
e: disarm try [insert wrong ["me@here.test" [you@there.test] "x"]]
probe reduce [e/id e/arg1]                          ; expect: [cannot-open "127.0.0.1"]
e: disarm try [insert mail [only two]]
probe e/id                                          ; expect: invalid-arg

; every recipient of a long list is named to the server, none left out: the server takes
; 100 a transaction, and the rest get the message in a second one
crowd: collect [repeat n 150 [keep to-email join "r" [n "@there.test"]]]
insert mail reduce ["me@here.test" crowd "Subject: crowd^/^/hi"]
envelopes: parse/all read join fixture-dir %smtp.log "^/"
first-one: parse pick envelopes (length? envelopes) - 1 none
second-one: parse last envelopes none
probe reduce [length? find/tail first-one "TO"  last first-one]  ; expect: [100 "r100@there.test"]
probe reduce [length? find/tail second-one "TO"  last second-one]  ; expect: [50 "r150@there.test"]

; CR, LF or NUL in a sender or recipient: refused before anything is sent
log: join fixture-dir %smtp.log
before: read log
foreach [from to] [
    "me@here.test>^M^/RCPT TO:<extra@there.test" "you@there.test"
    "me@here.test" "you@there.test>^/DATA"
    "me@here.test" "you^@@there.test"
] [
    e: disarm try [insert mail reduce [from to "x"]]
    probe e/id
]
; expect: cannot-open
; expect: cannot-open
; expect: cannot-open
probe before = read log                             ; expect: true

; the messages placed in the mailbox read back from POP3 and IMAP
write mailbox rejoin [
    "From me@here.test Sat Jan  3 01:05:34 2026^/"  read join fixture-dir %mail-1.eml  "^/"
    "From me@here.test Sat Jan  3 01:06:34 2026^/Subject: two^/^/second^/"
]
probe (read pop) = ["Subject: first^/^/one^/.dot line^/lone CR^/last" "Subject: two^/^/second"]  ; expect: true
messages: read imap
probe length? messages                              ; expect: 2
probe parse/all first messages [thru "lone CR^M^/last" to end]  ; expect: true
probe last messages                                 ; expect: "Subject: two^M^/^M^/second"
probe length? read to-url join "imap://alice:wonder@127.0.0.1:" [imap-port "/INBOX"]  ; expect: 2
probe read to-url join "imap://alice:wonder@127.0.0.1:" [imap-port "/Nowhere"]  ; expect: none
probe read to-url join "pop://127.0.0.1:" pop-port  ; expect: none

; injections through the URL never reach dovecot (its log is read once the earlier
; sessions' last lines are in: it writes them after the connections close)
log: join fixture-dir %dovecot.log
settled-length: func [file /local size] [
    until [size: length? read file  wait 0.3  size = length? read file]
    size
]
before: settled-length log
probe read to-url join "pop://alice%0D%0ADELE%201:wonder@127.0.0.1:" pop-port  ; expect: none
probe read to-url join "pop://alice:wonder%0D%0ADELE%201@127.0.0.1:" pop-port  ; expect: none
probe read to-url join "imap://alice:wonder@127.0.0.1:" [imap-port "/INBOX%0D%0Aa9 DELETE INBOX"]  ; expect: none
probe (settled-length log) = before                 ; expect: true
probe length? read pop                              ; expect: 2

; a mailbox of 2500 messages: POP3 answers the first 2000
box: make string! 100000
repeat n 2500 [append box rejoin ["From me@here.test Sat Jan  3 01:05:34 2026^/Subject: " n "^/^/m^/^/"]]
write mailbox box
messages: read pop
probe reduce [length? messages  first messages  last messages]  ; expect: [2000 "Subject: 1^/^/m" "Subject: 2000^/^/m"]

; a refused login (last: dovecot slows down the logins that follow one)
probe read to-url join "pop://alice:wrong@127.0.0.1:" pop-port  ; expect: none
