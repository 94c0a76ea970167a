; Argument kinds, refinements inline and by path.
f: func [a] [a]
probe get in disarm try [f] 'id ; expect: no-arg

lit: func ['w] [w]
probe lit foo                   ; expect: foo
probe lit 'foo                  ; expect: foo
x: 10
probe lit :x                    ; expect: 10

get-arg: func [:p] [p]
probe get-arg (1 2)             ; expect: (1 2)

r: func [a /b c] [reduce [a b c]]
probe r 1                       ; expect: [1 none none]
probe r 1 /b 2                  ; expect: [1 true 2]
probe r/b 1 2                   ; expect: [1 true 2]
probe r/b r/b 1 2 r/b 3 4       ; expect: [[1 true 2] true [3 true 4]]
probe reduce [r 1 /other]       ; expect: [[1 none none] /other]
probe get in disarm try [r/other 1] 'id       ; expect: no-refine
probe get in disarm try [f/other 1] 'arg2     ; expect: other

probe do :r 1                   ; expect: [1 none none]
probe do :f 7                   ; expect: 7
probe apply :r [1 true 2]       ; expect: [1 true 2]
probe apply :r [1]              ; expect: [1 none none]
