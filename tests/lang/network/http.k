; read and load of http:// URLs against a local server (tests/lang/network/servers.py),
; and an https:// server whose certificate no trusted CA signed.
; fixture: servers.py http https
base: join "http://127.0.0.1:" http-port
get: func [path /binary] [
    either binary [read/binary to-url join base path] [read to-url join base path]
]

probe get "/hello.txt"                             ; expect: "Hello^M^/from the server^/"
probe read/lines to-url join base "/hello.txt"     ; expect: ["Hello" "from the server"]
bytes: get/binary "/bytes.bin"
probe reduce [length? bytes  first bytes  last bytes]  ; expect: [256 0 255]

; the status is not looked at: an error page is a body like any other
probe get "/missing"                               ; expect: "no such page"
; one GET with our user agent, nothing compressed, no credentials sent
probe get "/agent"                                 ; expect: "KELPO2-clone/1.0"
probe read to-url join "http://me:secret@127.0.0.1:" [http-port "/headers"]  ; expect: "AE=None AUTH=None"
; redirects: up to ten are followed, never into another protocol
probe get "/hop/10"                                ; expect: "landed"
probe get "/hop/11"                                ; expect: none
probe get "/to-file"                               ; expect: none
probe read file:///etc/hostname                    ; expect: none
; bodies: chunked, slow, large, empty, cut short
probe get "/chunked"                               ; expect: "first second third"
probe get "/slow"                                  ; expect: "slowly...!"
large: get/binary "/large"
probe reduce [length? large  pick large 257  last large]  ; expect: [3145728 0 255]
probe get "/empty"                                 ; expect: none
; exists? and size? fetch the URL: a body is there, unless the status says it is missing
probe reduce [exists? to-url join base "/hello.txt"  size? to-url join base "/hello.txt"]  ; expect: [true 23]
probe reduce [exists? to-url join base "/missing"  size? to-url join base "/missing"]  ; expect: [false none]
; an empty page is there, with nothing in it (read answers none for it)
probe reduce [exists? to-url join base "/empty"  size? to-url join base "/empty"]  ; expect: [true 0]
probe get "/dies"                                  ; expect: none
; a URL holding CR or LF is refused; the scheme's letter case does not matter
probe get "/agent^M^/X-Evil: 1"                    ; expect: none
probe read to-url join "HTTP://127.0.0.1:" [http-port "/agent"]  ; expect: "KELPO2-clone/1.0"
; spaces in the path are escaped, not sent raw
probe get "/a b"                                   ; expect: "path=/a%20b"
; load scans what it read
probe load to-url join base "/agent"               ; expect: KELPO2-clone/1.0
; write sends nothing over HTTP, and open gives a plain port object
probe write to-url join base "/x" "data"           ; expect: none
probe sort words-of open to-url join base "/x"     ; expect: [data feel spec state]
; nothing listens there: none
probe read http://127.0.0.1:1/                     ; expect: none

; https: the test CA is not trusted in this run, so the certificate is refused
probe read to-url join "https://127.0.0.1:" [https-port "/hello.txt"]  ; expect: none
