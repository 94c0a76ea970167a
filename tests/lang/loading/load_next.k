; load/next reads one value of a string and answers it with the string after it; /next
; was ignored, so the whole text came back as one block and a loop reading values one
; at a time took the wrong values and never ended.
probe load/next "1 2 3"                 ; expect: [1 " 2 3"]
probe load/next " [a b] x"              ; expect: [[a b] " x"]
probe load/next "   "                   ; expect: []
t: {10 $5 hello "s" [1] }
out: copy []
while [not empty? r: load/next t] [
    append/only out first r
    t: second r
]
probe out                               ; expect: [10 $5.00 hello "s" [1]]
s: "a b"
r: load/next s
probe same? head second r s             ; expect: true
probe index? second r                   ; expect: 2
