; request-download in a window: the bar and the counts follow the bytes that came; Cancel,
; Escape and closing the window stop it with none, keep nothing in the cache and leave
; a file given with /to as it was. A download that ends closes its window by itself.
; fixture: ../network/servers.py http
; display: xvfb
; drive: window KELPO - Download
; drive: pixel 100 86 80.108.142
; drive: pixel 350 86 240.240.240
; drive: click 69 141
; drive: gone
; drive: window KELPO - Download
; drive: key Escape
; drive: gone
; drive: window KELPO - Download
; drive: close
; drive: gone
set-env "XDG_CACHE_HOME" join fixture-dir "/cache"
url: func [path] [to-url rejoin ["http://127.0.0.1:" http-port path]]
; the server sends half of the body and then nothing
probe request-download url "/stalls"                    ; expect: none
out: to-file join fixture-dir "/out.bin"
write out "mine"
probe request-download/to url "/stalls" out            ; expect: none
probe read out                                          ; expect: "mine"
probe request-download url "/stalls"                    ; expect: none
probe exists-thru? url "/stalls"                        ; expect: false
probe (request-download url "/large") = read/binary url "/large"  ; expect: true
print [length? system/view/screen-face/pane length? system/view/pop-list]  ; expect: 0 0
