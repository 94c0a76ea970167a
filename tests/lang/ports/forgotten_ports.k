; Ports a script forgets give their descriptors back when the collector finds them:
; opening far more files than the process may hold at once keeps working.
; temp-dir
; limit-files: 64
write %f.txt "data"
loop 500 [p: open %f.txt]
probe read %f.txt                                         ; expect: "data"
loop 500 [p: open/read %f.txt q: read p]
probe q                                                   ; expect: "data"
loop 200 [write %g.txt "x" p: open %f.txt]
probe read %g.txt                                         ; expect: "x"
; recycle runs the finalisers at once; a port still held stays open.
kept: open/read/direct %f.txt
loop 100 [open %f.txt]
recycle
probe copy kept                                           ; expect: "data"
close kept
loop 50 [open %f.txt]
recycle
probe (length? read %/proc/self/fd/) < 20                 ; expect: true
