; Binding walks each block and each object once, however often it is shared or
; however the objects refer to each other.
a: make object! [x: 1 y: none z: none body: [x]]
b: make object! [x: 2 y: a z: a body: [x]]
a/y: b a/z: b
bind a b
probe do a/body                         ; expect: 2
probe do b/body                         ; expect: 2

; a block shared twice at each of 40 levels
x: 0
deep: [x]
loop 40 [deep: reduce [deep deep]]
o: make object! [x: 7]
bind deep o
inner: deep
loop 40 [inner: first inner]
probe do inner                          ; expect: 7
probe use [x] compose/only [x: 5 (deep) x]  ; expect: 5

; a body that holds itself, twice
c: copy []
append/only c c
append/only c c
append c [x: 6 x]
probe use [x] c                         ; expect: 6
probe x                                 ; expect: 0
