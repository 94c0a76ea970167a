; A port opened with /direct and /read answered the file's first bytes on every read,
; so a loop reading it in chunks never ended; it reads on from its position now, as a
; /direct port without /read does.
; temp-dir
f: %data.txt
write f "0123456789"
p: open/direct/read f
chunks: copy []
while [not empty? chunk: copy/part p 4] [append chunks chunk]
close p
probe chunks                            ; expect: ["0123" "4567" "89"]
p: open/direct/read/binary f
probe copy/part p 3                     ; expect: #{303132}
probe copy p                            ; expect: #{33343536373839}
probe copy p                            ; expect: #{}
close p
p: open/direct/read/lines f
probe copy p                            ; expect: ["0123456789"]
close p
; a plain /read port still answers its whole buffer each time
p: open/read f
probe copy/part p 2                     ; expect: "01"
probe copy/part p 2                     ; expect: "01"
close p
