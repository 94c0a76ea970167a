; Sockets are opened close-on-exec: a program the interpreter starts inherits none of
; them. The child counts its open descriptors while this script holds 60 sockets.
dir: %/tmp/kelpo-net-cloexec/
if exists? dir [foreach file read dir [delete dir/:file]]
make-dir dir
server: open tcp://:
held: collect [
    loop 20 [
        keep open udp://:
        keep client: open to-url join "tcp://127.0.0.1:" server/port-id
        keep first server
    ]
]
write dir/child.k {write %/tmp/kelpo-net-cloexec/fds.tmp length? read %/proc/self/fd/
rename %/tmp/kelpo-net-cloexec/fds.tmp %fds.txt}
launch dir/child.k
loop 600 [if exists? dir/fds.txt [break] wait 0.05]
; expect: KELPO 2 clone -- 2.7.8.3.1 (zido34-2026-11-29)
probe (to-integer read dir/fds.txt) < 20            ; expect: true
probe length? held                                  ; expect: 60
