; Reflection: the facets of functions and objects, alone and through reflect.

area: func [
    "Returns the area of a rectangle."
    width [number!] "Its width"
    height [number!]
    /square "Height is the width"
    /scale factor [integer! decimal!]
    /local result
] [width * height]
spot: make object! [x: 1 y: "two"]

probe (spec-of :area) = third :area       ; expect: true
probe body-of :area       ; expect: [width * height]
probe words-of :area      ; expect: [width height /square /scale factor]
probe types-of :area      ; expect: [[integer! decimal!] [integer! decimal!] none none [integer! decimal!]]
probe title-of :area      ; expect: "Returns the area of a rectangle."
probe words-of :negate    ; expect: [number]
probe body-of :negate     ; expect: none
probe title-of :negate    ; expect: "Returns the value with its sign changed."

probe words-of spot       ; expect: [x y]
probe values-of spot      ; expect: [1 "two"]
probe body-of spot        ; expect: [x: 1 y: "two"]
probe spec-of spot        ; expect: none
probe title-of spot       ; expect: none
probe title-of make object! [title: "Spot"]    ; expect: "Spot"

; the results are copies
append body-of :area [+ 1]
probe area 2 3            ; expect: 6

foreach field [spec body words values types title] [
    print [field mold reflect spot field]
]
; expect: spec none
; expect: body [x: 1 y: "two"]
; expect: words [x y]
; expect: values [1 "two"]
; expect: types none
; expect: title none
probe error? try [reflect spot 'colour]    ; expect: true
probe words-of 12                          ; expect: none
