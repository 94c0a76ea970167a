; A set-path changes the value that reading the same path reaches, at any depth:
; each line reads the path back and shows the whole container.
b: [a [x 1]]                b/a/x: 2        probe reduce [b/a/x b]   ; expect: [2 [a [x 2]]]
b: [a [x [y 1]]]            b/a/x/y: 3      probe reduce [b/a/x/y b] ; expect: [3 [a [x [y 3]]]]
b: [a [1 2]]                b/a/2: 9        probe reduce [b/a/2 b]   ; expect: [9 [a [1 9]]]
b: [[x 1] [y 2]]            b/2/y: 5        probe reduce [b/2/y b]   ; expect: [5 [[x 1] [y 5]]]
b: [a 1x2]                  b/a/x: 5        probe reduce [b/a/x b]   ; expect: [5 [a 5x2]]
b: [1x2]                    b/1/y: 7        probe reduce [b/1/y b]   ; expect: [7 [1x7]]
b: [d 1-Jan-2000]           b/d/year: 2001  probe reduce [b/d/year b] ; expect: [2001 [d 1-Jan-2001]]
b: [t 1.2.3]                b/t/3: 8        probe reduce [b/t/3 b]   ; expect: [8 [t 1.2.8]]
b: [s "abc"]                b/s/2: #"X"     probe reduce [b/s/2 b]   ; expect: [#"X" [s "aXc"]]
b: reduce ['o make object! [x: 1]]  b/o/x: 2  probe b/o/x             ; expect: 2
b: reduce [make object! [p: 1x2]]   b/1/p/y: 4  probe b/1/p           ; expect: 1x4
o: make object! [b: [c [x 1]]]      o/b/c/x: 2  probe o/b             ; expect: [c [x 2]]
o: make object! [b: [d 1-Jan-2000/10:00]]  o/b/d/time: none  probe o/b ; expect: [d 1-Jan-2000]
; A paren selector that grows the block before the store still reaches the pair.
b: [p 1x2]  b/p/(loop 40 [append b [q 0]] 'x): 6  probe first at b 2   ; expect: 6x2
; A walk that cannot go on raises, as reading does, instead of storing elsewhere.
b: [a 1]    probe get in disarm try [b/a/x: 2] 'id    ; expect: no-field
b: [a]      probe get in disarm try [b/a/x: 2] 'arg2  ; expect: "a"
b: [a 1]    probe get in disarm try [b/zz/x: 2] 'arg2 ; expect: "zz"
probe b                                               ; expect: [a 1]
