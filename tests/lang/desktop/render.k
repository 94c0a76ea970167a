; Faces made by layout render into images with their own colours: a button's blue, the
; bar of a progress up to its value, the knob of a slider at its end, a picked row.
win: layout/tight [
    b: button "OK" 60x24
    s: slider 100x16
    p: progress 100x10 0.5
    t: text-list 80x40 "a" "b"
]
set-face/no-show s 1.0
set-face/no-show t "b"
img: to image! win
at: func [xy] [pick img xy/y * img/width + xy/x + 1]
foreach xy reduce [
    b/offset + 2x2 p/offset + 20x5 p/offset + 90x5 s/offset + 95x8 s/offset + 5x8 t/offset + 5x4 t/offset + 5x20
] [prin [at xy ""]]
print ""
; expect: 44.80.132.0 80.108.142.0 240.240.240.0 160.170.190.0 220.220.220.0 255.255.255.0 80.108.142.0
