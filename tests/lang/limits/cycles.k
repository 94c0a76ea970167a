; A block that contains itself: mold and form write the repeat as [...], a deep copy
; keeps the cycle, and comparing two such blocks stops with an error try catches.
b: [1] insert/only tail b b
print mold b                                         ; expect: [1 [...]]
print form b                                         ; expect: 1 ...
c: copy/deep b
probe same? c last c                                 ; expect: true
probe get in disarm try [equal? b c] 'id             ; expect: stack-overflow
p: to-paren [1] insert/only tail p p
probe get in disarm try [do p] 'id                   ; expect: stack-overflow
o: make object! [a: 1 me: none] o/me: o
print mold o
; expect: make object! [
; expect:     a: 1
; expect:     me: make object! [...]
; expect: ]
