; The network cache: read-thru and its kin read once from a local server, then from the
; copy kept under $XDG_CACHE_HOME/kelpo/.
; fixture: ../network/servers.py http
set-env "XDG_CACHE_HOME" join fixture-dir "/cache"
base: join "http://127.0.0.1:" http-port
url: to-url join base "/hello.txt"
probe exists-thru? url                              ; expect: false
probe read-thru url                                 ; expect: "Hello^M^/from the server^/"
probe exists-thru? url                              ; expect: true
probe found? find/match form path-thru url join fixture-dir "/cache/kelpo/http/127.0.0.1%3A"  ; expect: true
; the cached copy answers even when the server's file changed
write join fixture-dir "/www/hello.txt" "changed"
probe read-thru url                                 ; expect: "Hello^M^/from the server^/"
probe read-thru/update url                          ; expect: "changed"
probe read-thru/binary url                          ; expect: #{6368616E676564}
; scripts and data through the cache
write join fixture-dir "/www/script.k" "KELPO [title: {cached}] 6 * 7"
probe do-thru to-url join base "/script.k"          ; expect: 42
write join fixture-dir "/www/data.k" "[a 1 b 2]"
probe load-thru to-url join base "/data.k"          ; expect: [a 1 b 2]
; a local file is its own cache
probe path-thru %local.txt                          ; expect: %local.txt
; paths that would climb out of the cache folder stay inside it, one file a URL
p1: path-thru http://h.example/a/../../etc/passwd
probe found? find form p1 "/../"                    ; expect: false
probe (path-thru http://h.example/a) = path-thru http://h.example/a/b  ; expect: false
probe (path-thru http://h.example/a?b) = path-thru http://h.example/a_b  ; expect: false
; what cannot be read is none, and nothing is cached for it
probe read-thru http://127.0.0.1:1/nothing          ; expect: none
probe exists-thru? http://127.0.0.1:1/nothing       ; expect: false
