; A folder that takes no new file still lets a file in it be written, in place. That
; cannot be atomic, but the old bytes are written over first and the file is cut to
; its new length only after the new ones are all there: a write the system stops half
; way leaves the new bytes over the old ones, never a file cut short.
; unprivileged
; read-only-folder: ro f.txt xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; limit-file-size: 50
e: try [write %ro/f.txt head insert/dup copy "" "y" 150]
probe get in disarm e 'id                                ; expect: cannot-open
probe size? %ro/f.txt                                    ; expect: 90
f: read %ro/f.txt
probe f = join head insert/dup copy "" "y" 50 head insert/dup copy "" "x" 40   ; expect: true
write %ro/f.txt "new"
probe read %ro/f.txt                                     ; expect: "new"
write %ro/f.txt "longer than before"
probe read %ro/f.txt                                     ; expect: "longer than before"
; Where the temporary file can be made, a failed write removes it and leaves no file.
probe get in disarm try [write %g.txt head insert/dup copy "" "y" 150] 'id   ; expect: cannot-open
probe exists? %g.txt                                     ; expect: false
probe sort read %./                                      ; expect: [%ro/ %write_in_place.k]
