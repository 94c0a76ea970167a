; The pixel effects of a face's effect block, reached through `to image!` of a face that
; shows only its image, and the colour-space natives. Expected values are worked out by
; hand from the effect rules.

pixels: func [img /local out] [out: copy [] repeat i length? img [append out pick img i] out]
fx: func [img block /size s] [
    pixels to image! make object! [size: any [s 0x0] image: img effect: block]
]
row: make image! [3x1 #{0A141E6496C8FFFFFF}]   ; 10.20.30 100.150.200 255.255.255

probe fx row [invert]                   ; expect: [245.235.225.0 155.105.55.0 0.0.0.0]
probe fx row [grayscale]                ; expect: [18.18.18.0 140.140.140.0 255.255.255.0]
probe fx row [luma 60]                  ; expect: [70.80.90.0 160.210.255.0 255.255.255.0]
probe fx row [luma -20]                 ; expect: [0.0.10.0 80.130.180.0 235.235.235.0]
probe fx row [luma none]                ; expect: [10.20.30.0 100.150.200.0 255.255.255.0]
probe fx row [multiply 128.128.128]     ; expect: [10.20.30.0 100.150.200.0 255.255.255.0]
probe fx row [multiply 255.255.255]     ; expect: [19.39.59.0 199.255.255.0 255.255.255.0]
probe fx row [colorize 255.0.0 100]     ; expect: [106.12.18.0 160.91.121.0 255.155.155.0]
; Without an amount the tint does nothing; a non-number amount counts as 128 and is used up.
probe fx row [colorize 255.0.0]         ; expect: [10.20.30.0 100.150.200.0 255.255.255.0]
probe fx row [colorize 255.0.0 blur]    ; expect: [132.9.14.0 177.74.99.0 255.127.127.0]
; key makes the colour transparent: nothing of it reaches the face, which has no colour.
probe fx row [key 255.255.255 grayscale] ; expect: [18.18.18.0 140.140.140.0 0.0.0.255]
probe fx row [key grayscale]            ; expect: [18.18.18.0 140.140.140.0 255.255.255.0]
; Several effects act in block order; other words and values are passed over.
probe fx row [fit invert 3 "x" invert]  ; expect: [10.20.30.0 100.150.200.0 255.255.255.0]

; flip mirrors left-right; with a pair, x then y; 0x0 does nothing and uses the pair up.
probe fx row [flip]                     ; expect: [255.255.255.0 100.150.200.0 10.20.30.0]
column: make image! [1x2 #{0102030405 06}]
probe fx column [flip 0x1]              ; expect: [4.5.6.0 1.2.3.0]
probe fx column [flip 1x0]              ; expect: [1.2.3.0 4.5.6.0]
probe fx row [flip 0x0 invert]          ; expect: [245.235.225.0 155.105.55.0 0.0.0.0]

; rotate turns clockwise by quarter turns: 45 rounds up, 44 and 315 down to none.
pair: make image! [2x1 #{0102030405 06}]
probe fx/size pair [rotate 45] 1x2      ; expect: [1.2.3.0 4.5.6.0]
probe fx/size pair [rotate 90.9] 1x2    ; expect: [1.2.3.0 4.5.6.0]
probe fx/size pair [rotate -90] 1x2     ; expect: [4.5.6.0 1.2.3.0]
probe fx pair [rotate 44]               ; expect: [1.2.3.0 4.5.6.0]
probe fx pair [rotate 315]              ; expect: [1.2.3.0 4.5.6.0]
probe fx pair [rotate 180]              ; expect: [4.5.6.0 1.2.3.0]
probe fx pair [rotate "x" invert]       ; expect: [254.253.252.0 251.250.249.0]
odd: make image! [3x1 #{010101020202030303}]
probe fx odd [rotate 180]               ; expect: [3.3.3.0 2.2.2.0 1.1.1.0]

; The 3x3 filters clamp at the edges: blur (0 1 0 / 1 1 1 / 0 1 0) / 5, sharpen
; (0 -1 0 / -1 8 -1 / 0 -1 0) / 4, emboss 127 + (-1 -1 0 / -1 0 1 / 0 1 1).
bumps: make image! [3x1 #{6464 64C8C8C8646464}]   ; 100 200 100 in every channel
probe fx bumps [blur]                   ; expect: [120.120.120.0 160.160.160.0 120.120.120.0]
probe fx bumps [sharpen]                ; expect: [75.75.75.0 250.250.250.0 75.75.75.0]
probe fx bumps [emboss]                 ; expect: [255.255.255.0 127.127.127.0 0.0.0.0]

; contrast scales each channel away from its mean: (a + 18) / 18 above 0, 18 / (25 - a)
; below; 500 counts as 128.
two: make image! [2x1 #{313131333333}]  ; 49 and 51, mean 50
probe fx two [contrast 0]               ; expect: [49.49.49.0 51.51.51.0]
probe fx two [contrast 128]             ; expect: [42.42.42.0 58.58.58.0]
probe fx two [contrast 500]             ; expect: [42.42.42.0 58.58.58.0]
wide: make image! [2x1 #{282828 3C3C3C}]  ; 40 and 60
probe fx wide [contrast -10]            ; expect: [45.45.45.0 55.55.55.0]
probe fx wide [contrast 18]             ; expect: [30.30.30.0 70.70.70.0]
probe fx wide [contrast "x"]            ; expect: [40.40.40.0 60.60.60.0]

; The effects work on a copy: the face's image is unchanged.
probe pick row 1                        ; expect: 10.20.30.0

; Colour spaces; pure red's hue is 360 degrees, the top of the hue byte.
probe rgb-to-hsv 0.0.0                  ; expect: 0.0.0
probe rgb-to-hsv 255.0.0                ; expect: 255.255.255
probe rgb-to-hsv 0.255.0                ; expect: 85.255.255
probe rgb-to-hsv 128.64.0               ; expect: 21.255.128
probe rgb-to-hsv 10.20.30.40            ; expect: 148.170.30
probe hsv-to-rgb 0.0.255                ; expect: 255.255.255
probe hsv-to-rgb 85.255.255             ; expect: 0.255.0
probe hsv-to-rgb 0.255.255              ; expect: 255.0.0
probe hsv-to-rgb 170.255.128            ; expect: 0.0.128
