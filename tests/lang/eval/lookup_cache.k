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
; One unbound name met from different contexts in turn, spelt in either case: each
; search answers for the context it starts from.
w: to word! "zz"
big: to word! "ZZ"
zz: 'global
show: func [/local zz] [zz: 'local reduce [do reduce [w] do reduce [big]]]
r: copy []
loop 2 [append r show append r do reduce [w] append r do reduce [big]]
probe r                                   ; expect: [local local global global local local global global]
; a slot added to the global context after the name was found in a function's frame
show2: func [/local zy] [zy: 'local do reduce [to word! "zy"]]
probe show2                               ; expect: local
probe error? try [do reduce [to word! "zy"]]  ; expect: true
zy: 'global
probe do reduce [to word! "zy"]           ; expect: global
probe show2                               ; expect: local
