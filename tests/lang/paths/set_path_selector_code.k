; A paren selector in a set-path runs code before the store; the store must reach
; the variable or field as it is after that code, not a cell it saw before.
p: 1x2
p/(p: "abc" 1)/x: 5
probe p                                 ; expect: "abc"

o: make object! [q: 1x2]
o/q/(o/q: [1 2 3] 1)/x: 5
probe o/q                               ; expect: [1 2 3]

; The paren adds fields until the object's slots move; the pair still changes.
o: make object! [q: 1x2]
o/q/(repeat i 40 [o/(to-word join "f" i): i] 'x)/x: 5
probe o/q                               ; expect: 5x2
probe o/f40                             ; expect: 40

t: 1.2.3
t/(t/2: 7 1)/1: 9
probe t                                 ; expect: 9.7.3
