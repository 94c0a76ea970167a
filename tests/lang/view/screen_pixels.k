; What a window shows is what to image! of each face gives where the two renderers
; share their rules: colours, gradients, images with their effects, draw blocks and
; panes, pixel for pixel. Where they differ by design, the screen is checked at chosen
; points: its edge is one line one pixel in, and its text is drawn in the font's colour
; at the place the metrics tables give it (centred here: the ink starts and ends within
; a few pixels of the measured width).
; display: xvfb
; drive: window KELPO - Pixels
; drive: grab shot.png
; drive: close
; drive: gone
picture: make image! 8x6
repeat i 48 [poke picture i to tuple! reduce [i * 5 255 - (i * 3) i]]
shared: reduce [
    make face [offset: 10x10 size: 60x30 color: 200.40.40]
    make face [offset: 80x10 size: 64x30 effect: [gradient 1x0 255.0.0 0.0.255]]
    make face [offset: 150x10 size: 40x50 effect: [gradient 0x-1 0.255.0 80.0.80]]
    make face [offset: 200x10 size: 50x40 color: 9.9.9 effect: [gradient 2x1 255.255.0 0.0.128]]
    make face [offset: 10x50 size: 30x20 color: 0.0.0 image: picture effect: [fit flip 1x0]]
    make face [offset: 50x50 size: 20x16 color: 30.60.90 image: picture effect: [invert]]
    make face [offset: 80x50 size: 60x40 color: 255.255.255
        effect: [draw [pen 0.0.0 fill-pen 255.200.0 circle 30x20 15 line 0x0 59x39]]]
    make face [offset: 150x70 size: 60x40 color: 120.160.200 pane: reduce [
        make face [offset: 10x10 size: 30x15 color: 250.250.0]
    ]]
]
edged: make face [
    offset: 220x70 size: 40x30 color: 0.200.0
    edge: make object! [size: 2x2 color: 0.0.0 effect: none]
]
caption: make face [
    offset: 10x110 size: 280x40 color: 255.255.255 text: "Hello World"
    font: make object! [
        name: "Arial" size: 24 style: none color: 0.0.128
        align: 'center valign: 'middle shadow: none offset: 0x0
    ]
]
win: make face [
    text: "Pixels" size: 300x160 color: 180.180.180
    pane: append copy shared reduce [edged caption]
]
view win

shot: load join to-file get-env "KELPO_DRIVER_DIR" %/shot.png
print shot/size
rgb: func [image xy /local p] [p: pick image xy/y * image/size/x + xy/x + 1 reduce [p/1 p/2 p/3]]
foreach face shared [
    rendered: to image! face
    differing: 0
    repeat y face/size/y [repeat x face/size/x [
        xy: as-pair x - 1 y - 1
        if (rgb rendered xy) <> rgb shot face/offset + xy [differing: differing + 1]
    ]]
    print [face/offset differing]
]
print mold reduce [rgb shot 220x70 rgb shot 221x71 rgb shot 259x99 rgb shot 258x98 rgb shot 230x80]

; The text's ink: the box of pixels that are not the face's white, and how many are
; the font's colour itself.
left: right: top: bottom: none
inked: 0
repeat y caption/size/y [repeat x caption/size/x [
    colour: rgb shot caption/offset + as-pair x - 1 y - 1
    if colour = [0 0 128] [inked: inked + 1]
    if colour <> [255 255 255] [
        left: min any [left x - 1] x - 1
        right: max any [right x - 1] x - 1
        top: min any [top y - 1] y - 1
        bottom: max any [bottom y - 1] y - 1
    ]
]]
width: first size-text caption
start: caption/size/x - width / 2
print [width start]
print [inked > 100 all [left >= start left <= (start + 3)] all [right < (start + width) right >= (start + width - 6)]]
print [top > 4 bottom < 35]
; expect: 300x160
; expect: 10x10 0
; expect: 80x10 0
; expect: 150x10 0
; expect: 200x10 0
; expect: 10x50 0
; expect: 50x50 0
; expect: 80x50 0
; expect: 150x70 0
; expect: [[0 200 0] [0 0 0] [0 200 0] [0 0 0] [0 200 0]]
; expect: 124 78
; expect: true true true
; expect: true true
