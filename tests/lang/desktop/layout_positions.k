; Faces go below one another from the origin 20x20 with 8x8 between them; across puts
; them side by side, return starts a new row at the guide, and the window fits them.
win: layout [
    a: box 50x10
    b: box 30x20
    across
    c: box 10x10
    d: box 10x40
    return
    e: box 10x10
    pad 5
    f: box 10x10
    tab
    g: box 10x10
    at 300x5
    h: box 10x10
    below
    guide 200x100
    i: box 10x10
    j: box 10x10
    return
    k: box 10x10
    origin 400x300
    m: box 10x10
    space 2x2 indent 3
    n: box 10x10
    o: box 10x10
]
foreach face reduce [a b c d e f g h i j k m n o] [prin [face/offset ""]]
print ""
; expect: 20x20 20x38 20x66 38x66 20x114 43x114 120x114 300x5 200x100 200x118 218x100 400x300 403x318 403x330
print win/size          ; expect: 433x360
print win/style         ; expect: window
print same? win a/parent-face ; expect: true
; layout/size and layout/origin; tight starts at 0x0
w: layout/size [box 10x10] 300x200 print w/size  ; expect: 300x200
w: layout/origin [x: box 10x10] 5x7 print w/size ; expect: 20x24
print x/offset                                   ; expect: 5x7
w: layout/tight [x: box 10x10] print w/size      ; expect: 10x10
; tabs with a block of stops
layout [across tabs [50 150] t1: box 10x10 tab t2: box 10x10 tab t3: box 10x10]
print [t1/offset t2/offset t3/offset]  ; expect: 20x20 50x20 150x20
; size in the layout sets the size of the window, or of the panel it lies in
w: layout [size 300x200 x: box 10x10] print [w/size x/offset]  ; expect: 300x200 20x20
w: layout [p: panel [size 50x60 box 10x10] q: text "after"]
print [p/size q/offset]                                         ; expect: 50x60 20x88
; after a face, size is the keyword before a pair, and otherwise a word with a value
w: layout [x: box 10x10 size 300x200] print [w/size x/size]     ; expect: 300x200 10x10
size: 60x60 w: layout [x: box size] print x/size               ; expect: 60x60
