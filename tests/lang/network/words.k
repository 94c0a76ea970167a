; The words of the mail library that need no server: Internet dates and times, URLs
; taken apart, headers, address lists, messages, MIME bodies and the schemes.
probe to-itime 1:05:04                             ; expect: "01:05:04"
probe to-idate 3-Jan-2026/1:05:34+1:00             ; expect: "Sat, 03 Jan 2026 01:05:34 +0100"
probe to-idate 13-Dec-2026/23:59:59-5:30           ; expect: "Sun, 13 Dec 2026 23:59:59 -0530"
probe to-idate 13-Dec-2026                         ; expect: "Sun, 13 Dec 2026 00:00:00 +0000"
foreach text [
    "Sat, 03 Jan 2026 01:05:34 +0130"
    "3 Jan 26 1:05 GMT"
    "Sat, 03 Jan 2026 01:05:34 -0500 (EST)"
    "Mon, 1 Feb 99 10:00:00 PST"
    "nonsense"
    "Sat, 03 Foo 2026 01:05:34 +0000"
] [probe parse-header-date text]
; expect: 3-Jan-2026/1:05:34+1:30
; expect: 3-Jan-2026/1:05
; expect: 3-Jan-2026/1:05:34-5:00
; expect: 1-Feb-1999/10:00-8:00
; expect: none
; expect: none
d: 3-Jan-2026/1:05:34+1:00
probe d = parse-header-date to-idate d             ; expect: true

probe body-of decode-url http://me:pw@host.test:8080/dir/sub/file.html  ; expect: [scheme: http user: "me" pass: "pw" host: "host.test" port-id: 8080 path: "dir/sub/" target: "file.html"]
probe body-of decode-url ftp://host.test/          ; expect: [scheme: ftp user: none pass: none host: "host.test" port-id: none path: none target: none]
probe body-of decode-url "pop://u@mail.test/file"  ; expect: [scheme: pop user: "u" pass: none host: "mail.test" port-id: none path: none target: "file"]

h: parse-header none "Subject: hi^M^/X-Long: a^/ b^/^-c^/Received: one^/Received: two^/^/Body: not a header"
probe body-of h                                    ; expect: [Subject: "hi" X-Long: "a b c" Received: ["one" "two"]]
probe parse-email-addrs {"Doe, J" <j@doe.test>, bare@x.test (x@comment.test), Name <n@y.test>}  ; expect: [j@doe.test bare@x.test n@y.test]
probe parse-email-addrs none                       ; expect: []

m: import-email "From: A <a@b.test>^/To: c@d.test, e@f.test^/Date: Sat, 03 Jan 2026 01:05:34 +0000^/Subject: s^/X-Extra: yes^/^/the body^/"
probe reduce [m/from m/to m/date m/subject m/x-extra m/cc m/content]  ; expect: [[a@b.test] [c@d.test e@f.test] 3-Jan-2026/1:05:34 "s" "yes" none "the body^/"]
probe get in import-email "Subject: only a header" 'content  ; expect: ""

body: build-attach-body "text" [["a.txt" "hello"]] "BOUND"
probe parse/all body [thru "--BOUND^/" thru "^/^/text^/" thru {filename="a.txt"^/^/} "aGVsbG8=^/" "^/--BOUND--^/"]  ; expect: true

probe reduce [system/schemes/https/port-id system/schemes/pop/port-id system/schemes/ftp/port-id]  ; expect: [443 110 21]
probe reduce [system/schemes/finger/port-id system/schemes/whois/port-id system/schemes/daytime/port-id system/schemes/nntp/port-id]  ; expect: [79 43 13 119]
probe reduce [system/schemes/smtp/port-id system/schemes/esmtp/port-id system/schemes/imap/port-id system/schemes/http/port-id]  ; expect: [25 25 143 80]
probe (system/network/host) = read dns://          ; expect: true
probe same? :cp :copy                              ; expect: true
probe error? try [net-error "down"]                ; expect: true
