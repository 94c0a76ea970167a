; Reading through paths: objects, blocks, files, scalars, and calls with refinements.
o: make object! [a: 1 f: func [x /twice] [either twice [x * 2] [x]]]
probe o/a                               ; expect: 1
probe :o/a                              ; expect: 1
probe get in disarm try [o/missing] 'id ; expect: no-field
probe :o/missing                        ; expect: none
probe o/f 5                             ; expect: 5
probe o/f/twice 5                       ; expect: 10
probe function? :o/f                    ; expect: true

b: [a 1 b 2]
probe b/a                               ; expect: 1
probe b/2                               ; expect: 1
probe get in disarm try [b/c] 'id       ; expect: no-field
probe get in disarm try [b/9] 'id       ; expect: out-of-range
probe :b/9                              ; expect: none
n: 2
probe b/:n                              ; expect: 1
probe b/(1 + 3)                         ; expect: 2

probe %dir/x                            ; expect: %dir/x
d: %dir/
probe d/x                               ; expect: %dir/x
tp: 1.2.3
probe get in disarm try [tp/4] 'id     ; expect: out-of-range
p: 3x4
probe p/y                               ; expect: 4
t: 10:20:30.5
probe t/minute                          ; expect: 20
probe t/second                          ; expect: 30.5
dt: 2-Mar-2001/10:00
probe dt/month                          ; expect: 3
probe dt/time                           ; expect: 10:00
probe reduce [p/Y t/MINUTE dt/Month]    ; expect: [4 20 3]

append-twice: func [s v /only] [either only ["only"] [s]]
probe append-twice/only [] 1            ; expect: "only"
probe get in disarm try [print/only 1] 'id      ; expect: no-refine
probe 'a/b                              ; expect: 'a/b
