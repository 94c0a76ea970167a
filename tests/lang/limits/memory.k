; Reads and writes bigger than memory allows raise "no-memory", which try catches,
; instead of ending the process; a source that never ends stops at the largest series.
; limit-memory: 2000
; sparse-file: big.bin 750000000
; A file of 750 MB is read straight into its string and written without a copy.
s: read %big.bin
print length? s                                           ; expect: 750000000
write %/dev/null s
print length? s                                           ; expect: 750000000
; Every refused allocation is the same error, whatever asked for it.
probe get in disarm try [write %/dev/null reduce [s s]] 'id   ; expect: no-memory
probe get in disarm try [make string! 1500000000] 'id     ; expect: no-memory
s: none
recycle
probe get in disarm try [read %/dev/zero] 'id             ; expect: no-memory
probe get in disarm try [read/binary %/dev/zero] 'id      ; expect: no-memory
probe get in disarm try [load %/dev/zero] 'id             ; expect: no-memory
probe read/part %/dev/zero 3                              ; expect: "^@^@^@"
print "still running"                                     ; expect: still running
