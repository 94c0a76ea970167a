; make with a prototype: the clone copies every series deeply, binds the copied words
; and re-created functions to itself, and shares everything else.
proto: make object! [
    a: 1
    items: [x [y]]
    name: "text"
    data: #{01}
    code: [a + 1]
    sub: make object! [z: 0]
    get-a: func [] [a]
    set-a: func [v] [a: v]
]
clone: make proto [a: 10 extra: 'new]

; Series are copies, nested ones too.
append clone/items 'w
append second clone/items 'v
append clone/name "!"
append clone/data #{02}
probe proto/items                       ; expect: [x [y]]
probe proto/name                        ; expect: "text"
probe proto/data                        ; expect: #{01}
probe clone/items                       ; expect: [x [y v] w]
probe clone/name                        ; expect: "text!"
probe clone/data                        ; expect: #{0102}

; Words in copied blocks and in re-created functions refer to the clone.
probe do clone/code                     ; expect: 11
probe do proto/code                     ; expect: 2
probe clone/get-a                       ; expect: 10
probe proto/get-a                       ; expect: 1
clone/set-a 20
probe reduce [clone/a proto/a]          ; expect: [20 1]
probe same? clone clone/self            ; expect: true

; Nested objects are shared; the spec adds fields after the copied ones.
probe same? clone/sub proto/sub         ; expect: true
probe clone/extra                       ; expect: new
probe in proto 'extra                   ; expect: extra

; Each clone counts on its own.
counter: make object! [n: 0 bump: func [] [n: n + 1]]
c1: make counter []
c2: make counter []
c1/bump c1/bump c2/bump
probe reduce [c1/n c2/n counter/n]      ; expect: [2 1 0]

; A clone of a clone, and a recursive method.
fact: make object! [f: func [n] [either n <= 1 [1] [n * f n - 1]]]
deeper: make make fact [] []
probe deeper/f 5                        ; expect: 120

; A function made in another object keeps working on that object.
other: make object! [v: "other" tell: func [] [v]]
host: make object! [v: "host" tell: get in other 'tell]
guest: make host []
probe guest/tell                        ; expect: "other"

; A block that holds itself is copied once.
loop-block: [1]
append loop-block reduce [loop-block]
holder: make object! [b: loop-block]
twin: make holder []
probe same? twin/b second twin/b        ; expect: true
probe same? twin/b holder/b             ; expect: false
