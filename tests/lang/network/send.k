; The mail library of the boot: send and resend through aiosmtpd, the messages read
; back from dovecot with import-email; dates, URLs, headers and address lists.
; fixture: servers.py mail
set-net [me@here.test 127.0.0.1]
system/schemes/esmtp/port-id: smtp-port
received: func [n] [import-email read join fixture-dir rejoin ["mail-" n ".eml"]]

send/subject you@there.test "Hello^/.dot line^/bye" "Greetings"
m: received 1
probe reduce [m/from m/to m/subject m/mime-version]  ; expect: [[me@here.test] [you@there.test] "Greetings" "1.0"]
probe m/content = "Hello^M^/.dot line^M^/bye^M^/"     ; expect: true
probe date? m/date                                 ; expect: true
probe parse/all m/message-id ["<" thru "@" thru ">"]  ; expect: true

; one message per address, or one for all with /only; the subject defaults to the first line
send [a@there.test b@there.test] "First line^/second"
probe reduce [get in received 2 'to  get in received 3 'to  get in received 3 'subject]  ; expect: [[a@there.test] [b@there.test] "First line"]
send/only [a@there.test b@there.test] "together"
probe get in received 4 'to                        ; expect: [a@there.test b@there.test]
probe read join fixture-dir %smtp.log
; expect: {MAIL FROM me@here.test RCPT TO you@there.test
; expect: MAIL FROM me@here.test RCPT TO a@there.test
; expect: MAIL FROM me@here.test RCPT TO b@there.test
; expect: MAIL FROM me@here.test RCPT TO a@there.test b@there.test
; expect: }

; a subject or header carrying CR LF stays one header line
send/subject/header you@there.test "x" "Hi^M^/Bcc: victim@there.test" make object! [Organization: "Org^/X-Evil: 1"]
m: received 5
probe reduce [m/subject m/organization m/bcc find words-of m 'X-Evil]  ; expect: ["Hi Bcc: victim@there.test" "Org X-Evil: 1" none none]

; attachments: files and name-data pairs, base64 in a multipart body
write %/tmp/kelpo-send-attachment.bin #{00FF10}
send/attach you@there.test "see attached" [%/tmp/kelpo-send-attachment.bin ["notes.txt" "some notes"]]
delete %/tmp/kelpo-send-attachment.bin
m: received 6
probe parse/all m/content-type ["multipart/mixed; boundary=" to end]  ; expect: true
body: m/content
probe to-string debase/base copy/part find/tail find body {filename="notes.txt"} "^M^/^M^/" 16 64  ; expect: "some notes"
probe debase/base copy/part find/tail find body {filename="kelpo-send-attachment.bin"} "^M^/^M^/" 4 64  ; expect: #{00FF10}
probe found? find body "see attached"              ; expect: true

; resend: a message as it is
resend [z@there.test] me@here.test "Subject: again^/^/as it is"
probe (read join fixture-dir %mail-7.eml) = "Subject: again^M^/^M^/as it is^M^/"  ; expect: true

; sent messages placed in the mailbox come back through POP3 and IMAP
write mailbox rejoin [
    "From me@here.test Sat Jan  3 01:05:34 2026^/" read join fixture-dir %mail-1.eml "^/"
    "From me@here.test Sat Jan  3 01:05:34 2026^/" read join fixture-dir %mail-6.eml
]
foreach scheme ["pop" "imap"] [
    messages: read to-url rejoin [scheme "://alice:wonder@127.0.0.1:" get to-word join scheme "-port"]
    m: import-email first messages
    probe reduce [length? messages m/subject m/to]
]
; expect: [2 "Greetings" [you@there.test]]
; expect: [2 "Greetings" [you@there.test]]

; an address written as a string is sent to as well, not left out
send/only [c@there.test "d@there.test"] "strings too"
print last parse/all read join fixture-dir %smtp.log "^/"  ; expect: MAIL FROM me@here.test RCPT TO c@there.test d@there.test

; no address, no sender: errors before anything is sent
probe error? try [send [] "x"]                     ; expect: true
system/user/email: none
probe error? try [send you@there.test "x"]        ; expect: true
