; with reads each set-word of its spec once more after evaluating the value: a value
; that appends to the spec itself (moving its cells) must not change what is set.
proto: make object! [a: 1 b: 2]
spec: [a: (loop 40 [append spec 'x] junk: copy [] loop 200 [append/only junk make block! 40] 5)
    b 7]
o: with proto spec
probe reduce [o/a o/b]                  ; expect: [5 7]
spec: [b (loop 40 [append spec 'y] junk: copy [] loop 200 [append/only junk make block! 40] 8)]
o: with proto spec
probe o/b                               ; expect: 8
