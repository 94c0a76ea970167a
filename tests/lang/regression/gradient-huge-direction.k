; Only a gradient's direction counts: components at the 64-bit extremes overflowed
; (undefined behaviour the sanitizer build reports) and now run as the direction does.
same-as: func [direction simple] [
    (mold draw 3x3 reduce ['gradient direction 0.0.0 255.255.255])
        = mold draw 3x3 reduce ['gradient simple 0.0.0 255.255.255]
]
probe same-as 9223372036854775807x1 1x0                 ; expect: true
probe same-as -9223372036854775808x-9223372036854775808 -1x-1   ; expect: true
probe same-as 1x9223372036854775807 0x1                 ; expect: true
