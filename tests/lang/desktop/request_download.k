; request-download without a display: it reads what a URL holds through an HTTP port
; (whole, chunked, redirected) or, for https, through the client of read; it answers the
; bytes or writes them with /to, and keeps them where read-thru finds them. An error
; page, a body cut short and no server answer none and leave a file given with /to as
; it was.
; fixture: ../network/servers.py http https trusted
set-env "XDG_CACHE_HOME" join fixture-dir "/cache"
url: func [path] [to-url rejoin ["http://127.0.0.1:" http-port path]]
probe request-download url "/hello.txt"                 ; expect: #{48656C6C6F0D0A66726F6D20746865207365727665720A}
; kept in the cache: read-thru answers it after the server's copy changed
write join fixture-dir "/www/hello.txt" "changed"
probe read-thru url "/hello.txt"                        ; expect: "Hello^M^/from the server^/"
probe to-string request-download url "/chunked"         ; expect: "first second third"
probe to-string request-download url "/hop/3"           ; expect: "landed"
probe to-string request-download url "/a b"             ; expect: "path=/a%20b"
probe (request-download url "/large") = read/binary url "/large"  ; expect: true
probe request-download url "/empty"                     ; expect: #{}
probe to-string request-download rejoin ["https://127.0.0.1:" https-port "/hop/1"]  ; expect: "landed"
foreach path ["/missing" "/dies" "/no-such-file"] [probe request-download url path]
; expect: none
; expect: none
; expect: none
probe request-download http://127.0.0.1:1/x             ; expect: none
probe exists-thru? url "/missing"                       ; expect: false

out: to-file join fixture-dir "/out.bin"
probe (request-download/to url "/bytes.bin" out) = out  ; expect: true
probe (read/binary out) = read/binary join fixture-dir "/www/bytes.bin"  ; expect: true
write out "mine"
probe request-download/to url "/dies" out              ; expect: none
probe read out                                          ; expect: "mine"
