; Words found through the chain of contexts stay right while contexts come and go and
; collections hand their memory to new ones.
wrong: 0
a: 'global
loop 300 [
    n: random 1000
    o: make object! [a: n get-a: does [a]]
    if o/get-a <> n [wrong: wrong + 1]
    use [a] [a: n + 1 if a <> (n + 1) [wrong: wrong + 1]]
    repeat a 2 [if not integer? a [wrong: wrong + 1]]
    if a <> 'global [wrong: wrong + 1]
    if 0 = random 10 [recycle]
]
probe wrong                               ; expect: 0
; A name added to an outer context after a search still shadows nothing it should not.
f: func [] [b]
b: 1
probe f                                   ; expect: 1
o: make object! [g: func [] [b] b: 2]
probe o/g                                 ; expect: 2
b: 3
probe f                                   ; expect: 3
