; Faces rendered into images with no window: colour, gradient, image, draw commands,
; edge, text in the bitmap font and panes, in that order.

at: func [img x y] [pick img y * img/width + x + 1]
all-pixels: func [img /local out] [out: copy [] repeat i length? img [append out pick img i] unique out]

; A face with nothing but a size is a fully transparent image of that size; without a
; size it is 1x1; a size of 0 takes the image's.
img: to image! make object! [size: 40x20]
probe reduce [img/size all-pixels img]  ; expect: [40x20 [0.0.0.255]]
size-of: func [face /local img] [img: to image! face img/size]
probe size-of make object! [text: "x"]  ; expect: 1x1
probe size-of make object! [size: 0x0 image: make image! 16x16] ; expect: 16x16
probe size-of make object! [size: 0x5 image: make image! 16x16] ; expect: 16x5
probe to image! make object! [size: 20000000x1] ; expect: none

; The colour is opaque; so is a gradient, which divides by the width, not the width - 1.
probe all-pixels to image! make object! [size: 3x2 color: 10.20.30] ; expect: [10.20.30.0]
img: to image! make object! [size: 256x2 effect: [gradient 1x0 255.0.0 0.0.255]]
probe reduce [at img 0 0 at img 255 1] ; expect: [255.0.0.0 1.0.254.0]
top: 200.0.0
img: to image! make object! [size: 1x4 color: 0.0.0 effect: [gradient top 0.0.100]]
probe reduce [at img 0 0 at img 0 2]   ; expect: [200.0.0.0 100.0.50.0]
; A gradient without its second colour is left to the draw dialect, which runs the effect
; block too: one colour runs to the fill colour, white by default.
probe all-pixels to image! make object! [size: 2x1 color: 1.1.1 effect: [gradient 1x0 9.9.9]] ; expect: [9.9.9.0 132.132.132.0]

; The image is composited over the face: a half-transparent red pixel over blue goes
; through a transparent scratch image first (T 192), then onto the face.
half: make image! [1x1 255.0.0 128]
probe at to image! make object! [size: 1x1 color: 0.0.255 image: half] 0 0 ; expect: 31.0.192.47
two: make image! [2x1 #{FF00000000FF}]
img: to image! make object! [size: 4x1 image: two effect: [fit]]
probe reduce [at img 1 0 at img 2 0]   ; expect: [255.0.0.0 0.0.255.0]
img: to image! make object! [size: 4x1 image: two effect: [crop 1x0 fit]]
probe reduce [at img 0 0 at img 1 0]   ; expect: [0.0.255.0 0.0.0.255]
img: to image! make object! [size: 4x1 image: two]
probe reduce [at img 1 0 at img 2 0]   ; expect: [0.0.255.0 0.0.0.255]

; Draw commands: a draw block, or the effect block itself, or an effect object's draw.
probe at to image! make object! [size: 5x5 effect: [draw [fill-pen 1.2.3 flood]]] 2 2 ; expect: 1.2.3.0
cmds: [pen 4.5.6 flood]
probe at to image! make object! [size: 5x5 effect: [draw cmds]] 2 2 ; expect: 4.5.6.0
probe all-pixels to image! make object! [size: 3x1 color: 100.100.100 effect: [emboss]] ; expect: [127.127.127.0]
probe all-pixels to image! make object! [size: 3x1 color: 100.100.100 effect: [fit]] ; expect: [100.100.100.0]
probe at to image! make object! [size: 5x5 effect: make object! [draw: [color 7.7.7]]] 0 0 ; expect: 7.7.7.0
; A draw block leaves no transform or clip behind for the next face.
to image! make object! [size: 5x5 effect: [draw [clip 0x0 1x1 translate 3x3]]]
probe at to image! make object! [size: 5x5 effect: [draw [color 8.8.8]]] 4 4 ; expect: 8.8.8.0

; The edge is a 1-pixel border, drawn only for an edge with an effect word or an image.
plain: make object! [color: 255.0.0 size: 2x2 effect: none image: none]
probe all-pixels to image! make object! [size: 4x4 color: 0.0.0 edge: plain] ; expect: [0.0.0.0]
bevel: make plain [effect: 'bevel]
img: to image! make object! [size: 4x4 color: 0.0.0 edge: bevel]
probe reduce [at img 0 0 at img 3 2 at img 1 1 at img 2 3] ; expect: [255.0.0.0 255.0.0.0 0.0.0.0 255.0.0.0]
probe all-pixels to image! make object! [size: 4x4 color: 0.0.0 edge: make plain [size: 0x0 effect: 'bevel]] ; expect: [0.0.0.0]

; Text: centred, 6k across and 8k down per glyph ("Hi" in 40x20 starts at 14x6).
img: to image! make object! [size: 40x20 color: 255.255.255 text: "Hi"]
probe reduce [at img 14 6 at img 13 6 at img 15 6 at img 18 6] ; expect: [0.0.0.0 255.255.255.0 255.255.255.0 0.0.0.0]
big: make object! [size: 20 color: 0.0.255]
img: to image! make object! [size: 40x40 color: 255.255.255 text: "Hi" font: big]
probe reduce [at img 8 12 at img 9 13 at img 10 12 at img 8 11] ; expect: [0.0.255.0 0.0.255.0 255.255.255.0 255.255.255.0]
img: to image! make object! [size: 100x100 text: "I" font: make big [size: 100]]
probe reduce [at img 34 18 at img 33 18 at img 57 25 at img 58 18] ; expect: [0.0.255.0 0.0.0.255 0.0.255.0 0.0.0.255]
img: to image! make object! [size: 30x30 color: 255.255.255 text: ["I" 5 "I"]]
probe reduce [at img 14 11 at img 14 20 at img 14 29] ; expect: [0.0.0.0 255.255.255.0 0.0.0.0]
probe all-pixels to image! make object! [size: 30x30 color: 255.255.255 text: 123] ; expect: [255.255.255.0]

; Panes are rendered in turn and blended in at their offsets; a pane may be a single
; face; non-objects are passed over; faces nested 9 deep are not drawn.
child: make object! [offset: 5x5 size: 4x4 color: 255.0.0]
img: to image! make object! [size: 20x20 color: 255.255.255 pane: reduce [child 7 none]]
probe reduce [at img 5 5 at img 8 8 at img 9 9 at img 4 4] ; expect: [255.0.0.0 255.0.0.0 255.255.255.0 255.255.255.0]
img: to image! make object! [size: 10x10 pane: make child [offset: -2x-2]]
probe reduce [at img 0 0 at img 1 1 at img 2 2] ; expect: [255.0.0.0 255.0.0.0 0.0.0.255]
nest: func [depth /local f] [
    f: make object! [size: 2x2 color: to tuple! reduce [depth 0 0] pane: none]
    if depth > 1 [f/pane: nest depth - 1]
    f
]
probe at to image! nest 9 0 0           ; expect: 1.0.0.0
probe at to image! nest 10 0 0          ; expect: 2.0.0.0
probe at to image! nest 11 0 0          ; expect: 3.0.0.0
