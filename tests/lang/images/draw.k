; The draw dialect: commands, their drawing state and the two rasterisers. Whole user
; coordinates sit on pixel centres for anti-aliased shapes; expected values are worked
; out by hand from the coverage rules.

at: func [img x y] [pick img y * img/width + x + 1]
row-of: func [img y /local out] [out: copy [] repeat x img/width [append out first at img x - 1 y] out]

; A width-1 line covers its row fully between the end points and by half at each end.
img: draw 10x10 [pen 255.0.0 line 0x5 9x5]
probe row-of img 5                      ; expect: [128 255 255 255 255 255 255 255 255 128]
probe reduce [at img 4 4 at img 4 6]    ; expect: [0.0.0.0 0.0.0.0]
; Square caps lengthen it by half a pixel; round caps by a half disc.
probe row-of draw 10x10 [pen 255.0.0 line-cap square line 0x5 9x5] 5 ; expect: [255 255 255 255 255 255 255 255 255 255]
probe row-of draw 10x1 [pen 255.0.0 line 0x0 0x0] 0 ; expect: [255 0 0 0 0 0 0 0 0 0]

; Without anti-aliasing lines are whole pixels, width 2 three pixels thick; a line
; reaching outside the image draws the part inside.
img: draw 10x10 [anti-alias off pen 255.0.0 line-width 2 line 0x5 9x5]
probe reduce [first at img 4 3 first at img 4 4 first at img 4 6 first at img 4 7] ; expect: [0 255 255 0]
img: draw 10x20 [anti-alias off pen 255.0.0 line -5x10 20x10]
probe row-of img 10                     ; expect: [255 255 255 255 255 255 255 255 255 255]
probe row-of img 9                      ; expect: [0 0 0 0 0 0 0 0 0 0]
probe first at draw 5x5 [anti-alias false pen 255.0.0 line 0x0 4x4] 2 2 ; expect: 255

; Boxes: the fill between the rounded corners, white edges even with the pen off;
; fill-pen none fills black.
img: draw 10x10 [color 0.0.255 fill-pen none box 2x2 7x7]
probe reduce [at img 2 2 at img 5 5 at img 1 1] ; expect: [255.255.255.0 0.0.0.0 0.0.255.0]
img: draw 10x10 [pen none box 2x2 7x7]
probe reduce [at img 2 2 at img 5 5]   ; expect: [255.255.255.0 0.0.0.0]
; A polygon with the pen off has no outline: its corner pixel is a quarter covered.
img: draw 10x10 [pen none fill-pen 0.0.255 polygon 2x2 7x2 7x7 2x7]
probe reduce [at img 2 2 at img 2 5 at img 5 5 at img 1 1] ; expect: [0.0.64.0 0.0.128.0 0.0.255.0 0.0.0.0]
; Clockwise and anticlockwise cover the same pixels; a star keeps its centre.
probe equal? mold draw 10x10 [pen none fill-pen 9.9.9 polygon 1x1 8x2 6x8] mold draw 10x10 [pen none fill-pen 9.9.9 polygon 6x8 8x2 1x1] ; expect: true
img: draw 21x21 [pen none fill-pen 255.0.0 polygon 10x0 16x20 0x7 20x7 4x20]
probe at img 10 10                      ; expect: 255.0.0.0
probe at draw 10x10 [pen none fill-pen 1.2.3 triangle 0x0 9x0 0x9 9x9] 7 7 ; expect: 0.0.0.0
probe at draw 10x10 [pen none fill-pen 1.2.3 polygon 0x0 9x0] 5 0 ; expect: 0.0.0.0

; Circles: a green disc with a red rim in both modes.
img: draw 100x100 [fill-pen 0.255.0 pen 255.0.0 circle 50x50 20]
probe reduce [at img 50 50 at img 80 50] ; expect: [0.255.0.0 0.0.0.0]
rim: at img 70 50
probe all [rim/1 > 200 rim/2 < 60]      ; expect: true
img: draw 100x100 [anti-alias off fill-pen 0.255.0 pen 255.0.0 circle 50x50 20]
probe reduce [at img 50 50 at img 70 50 at img 50 30 at img 30 50 at img 71 50] ; expect: [0.255.0.0 255.0.0.0 255.0.0.0 255.0.0.0 0.0.0.0]
probe at draw 100x100 [anti-alias off pen none fill-pen 0.255.0 circle 50x50 20] 70 50 ; expect: 0.255.0.0
img: draw 100x100 [anti-alias off fill-pen 0.255.0 ellipse 50x50 30x10]
probe reduce [at img 80 50 at img 50 60 at img 50 59 at img 50 61] ; expect: [255.255.255.0 255.255.255.0 0.255.0.0 0.0.0.0]

; Dashes need a second pen colour: then 5 pixels of red, 5 of blue, halves where they meet.
img: draw 100x1 [pen 255.0.0 line-pattern 5 5 line 0x0 100x0]
probe reduce [at img 2 0 at img 7 0]   ; expect: [255.0.0.0 255.0.0.0]
img: draw 100x1 [pen 255.0.0 0.0.255 line-pattern 5 5 line 0x0 100x0]
probe reduce [at img 2 0 at img 5 0 at img 7 0 at img 12 0] ; expect: [255.0.0.0 128.0.64.0 0.0.255.0 255.0.0.0]
; A pattern shorter than a pixel cannot be seen and is drawn solid; a very long dashed
; line costs only its visible part.
probe at draw 4x1 [pen 255.0.0 0.0.255 line-pattern 0 0 line 0x0 1000000000x0] 2 0 ; expect: 255.0.0.0
; (pixel 1 starts 999999999.5 along: half a pixel of blue, then red)
probe at draw 4x1 [pen 255.0.0 0.0.255 line-pattern 1 1 line -999999999x0 1000000000x0] 1 0 ; expect: 128.0.64.0
; a dashed curve from far away is walked from where it enters the image, and drawn
probe 0.0.0.0 <> at draw 8x2 [pen 255.0.0 0.0.255 line-pattern 3 spline 4000000000x1 0x1] 3 1 ; expect: true
probe image? draw 8x2 [pen 255.0.0 0.0.255 line-pattern 3 spline 4223372036854775808x1 4x1] ; expect: true
; and placed where it passes, however far its ends lie; however wide the pen, only the
; dashes that cross the image are laid
img: draw 8x2 [pen 255.0.0 0.0.255 line-pattern 3 2 line -1000000000000000000x1 1000000000000000000x1]
painted: true repeat x 8 [if 0.0.0.0 = at img x - 1 1 [painted: false]]
probe painted                           ; expect: true
img: draw 16x2 [pen 255.0.0 0.0.255 line-pattern 3 2 line -1000000000000000000x1 4x1]
probe reduce [0.0.0.0 <> at img 2 1  at img 8 1] ; expect: [true 0.0.0.0]
probe find draw 8x2 [pen 255.0.0 0.0.255 line-pattern 3 2 line-width 1e22 line -1000000000000000000x1 1000000000000000000x1] 0.0.0.0 ; expect: none

; Transforms: scale 0.5 truncates to 0 and collapses shapes to the origin; 2x3 scales
; each axis; translate and rotate move the point before it is drawn.
img: draw 10x10 [scale 0.5 pen 255.0.0 line 2x2 8x2]
probe reduce [at img 0 0 at img 4 1]   ; expect: [255.0.0.0 0.0.0.0]
img: draw 20x20 [scale 2x3 anti-alias off pen 255.0.0 line 1x1 5x1]
probe reduce [at img 2 3 at img 10 3 at img 11 3 at img 2 2] ; expect: [255.0.0.0 255.0.0.0 0.0.0.0 0.0.0.0]
img: draw 20x20 [translate 10x5 rotate 90 anti-alias off pen 255.0.0 line 2x0 2x0]
probe at img 10 7                       ; expect: 255.0.0.0
; The clip is inclusive: 10x10 with size 20x20 allows 10..30.
img: draw 40x40 [clip 10x10 20x20 color 255.0.0]
probe reduce [at img 9 10 at img 10 10 at img 30 30 at img 31 30 at img 30 31] ; expect: [0.0.0.0 255.0.0.0 255.0.0.0 0.0.0.0 0.0.0.0]
; a size too big for any image reaches the edge (the far corner is not overflowed)
img: draw 4x4 [clip 1x1 5x9223372036854775807 color 255.0.0]
probe reduce [at img 0 0 at img 1 1 at img 3 3] ; expect: [0.0.0.0 255.0.0.0 255.0.0.0]
; push keeps at most 32 states; pop without a state does nothing.
img: draw 10x1 [push push push push push push push push push push push push push push push push
    push push push push push push push push push push push push push push push push
    translate 7x0 push translate 9x0 pop anti-alias off pen 255.0.0 line 0x0 0x0]
probe reduce [at img 0 0 at img 7 0]   ; expect: [255.0.0.0 0.0.0.0]
img: draw 10x1 [translate 3x0 pop pop anti-alias off pen 255.0.0 line 0x0 0x0]
probe at img 3 0                        ; expect: 255.0.0.0
; Every run starts from the defaults: nothing of the last run's transform or clip stays.
draw 10x10 [clip 0x0 1x1 translate 5x5]
probe at draw 10x10 [color 1.2.3] 9 9   ; expect: 1.2.3.0

; Curves: three points make a quadratic Bezier through (50, 50); closed, the
; midpoint-smoothed curve passes (50, 75) instead.
img: draw 101x101 [pen 255.0.0 curve 0x0 50x100 100x0]
probe reduce [(first at img 50 50) > 240 first at img 50 75] ; expect: [true 0]
img: draw 101x101 [pen 255.0.0 curve closed 0x0 50x100 100x0]
probe reduce [first at img 50 50 (first at img 50 75) > 240] ; expect: [0 true]
img: draw 101x101 [pen 255.0.0 spline 0x50 100x50]
probe (first at img 50 50) > 240        ; expect: true
img: draw 101x101 [pen 255.0.0 fill-pen 0.0.255 arc 50x50 40 0 90 closed]
probe reduce [at img 60 60 at img 40 40] ; expect: [0.0.255.0 0.0.0.0]

; text uses the bitmap font, from 0x0 without a pair, in the fill colour when there is one.
img: draw 20x9 [pen 255.0.0 text "Hi"]
probe reduce [at img 0 0 at img 1 0 at img 4 0 at img 8 0 at img 6 0] ; expect: [255.0.0.0 0.0.0.0 255.0.0.0 255.0.0.0 0.0.0.0]
img: draw 30x20 [fill-pen 0.0.255 font 18 text center 2x2 "I" [bold]]
probe reduce [at img 4 2 at img 9 3 at img 3 2] ; expect: [0.0.255.0 0.0.255.0 0.0.0.0]
img: draw 20x20 [pen 255.0.0 text "a^/." ]
probe at img 1 15                       ; expect: 255.0.0.0

; color, flood, gradient, image and emboss paint the whole image.
probe at draw 2x2 [fill-pen 1.2.3 flood] 1 1 ; expect: 1.2.3.0
probe at draw 2x2 [pen 4.5.6 flood] 1 1 ; expect: 4.5.6.0
img: draw 256x1 [gradient 1x0 255.0.0 0.0.255]
probe reduce [at img 0 0 at img 255 0] ; expect: [255.0.0.0 1.0.254.0]
img: draw 1x4 [pen 0.0.0 fill-pen 200.100.0 gradient]
probe reduce [at img 0 0 at img 0 2]   ; expect: [0.0.0.0 100.50.0.0]
img: draw 3x3 [gradient 1x1 0.0.0 255.255.255]
probe reduce [at img 0 0 at img 1 1 at img 2 2] ; expect: [0.0.0.0 127.127.127.0 255.255.255.0]
img: draw 3x1 [gradient -1x0 0.0.0 255.255.255]
probe reduce [at img 0 0 at img 2 0]   ; expect: [170.170.170.0 0.0.0.0]
my-red: 255.0.0
probe at draw 1x1 [gradient 0x0 my-red 10.20.30] 0 0 ; expect: 255.0.0.0
small: make image! [2x1 #{FF0000 0000FF} #{FFFF}]
img: draw 6x3 compose [image (small) 1x1 4x1]
probe reduce [at img 0 1 at img 1 1 at img 2 1 at img 3 1 at img 4 1 at img 5 1] ; expect: [0.0.0.0 255.0.0.0 255.0.0.0 0.0.255.0 0.0.255.0 0.0.0.0]
probe at draw 3x1 [color 100.100.100 emboss] 1 0 ; expect: 127.127.127.0

; draw paints into the image it is given, and answers none for a size it cannot make.
canvas: make image! 2x2
draw canvas [color 9.9.9]
probe pick canvas 4                     ; expect: 9.9.9.0
probe draw 20000000x2 []                ; expect: none
probe length? draw 0x0 []               ; expect: 1

; Huge shapes end at once: every loop is cut to the image first.
probe at draw 10x10 [anti-alias off fill-pen 255.0.0 circle 5x5 1000000000] 0 9 ; expect: 255.0.0.0
probe at draw 10x10 [pen none fill-pen 255.0.0 circle 5x5 1000000000] 0 9 ; expect: 255.0.0.0
probe at draw 10x10 [anti-alias off line-width 2000000000 pen 1.1.1 line -9000000000x0 9000000000x9] 9 0 ; expect: 1.1.1.0
probe at draw 10x10 [fill-pen 1.1.1 box -9000000000x-9000000000 9000000000x9000000000] 5 5 ; expect: 1.1.1.0

; Unknown words and stray values are passed over; commands at the end use defaults.
probe at draw 2x1 [nonsense 5 "x" pen 0.9.0 line 0x0 1x0 circle box] 0 0 ; expect: 0.9.0.0
