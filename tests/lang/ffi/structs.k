; Struct layouts, field reads and writes, components and mold.
; Sizes and offsets: fields packed in spec order; strings and struct references are
; pointers of the host's width (8 bytes), pairs 8, logic 4, unknown types integers.
layout: func [spec /local s] [
    s: make struct! spec none
    print [length? third s mold first s]
]
layout [a [char] b [integer!] c [double]]                 ; expect: 13 [a b c]
layout [a [char] b [int32] c [long] d [word]]             ; expect: 13 [a b c d]
layout [p [pair] l [logic] s [string] f [file!]]          ; expect: 28 [p l s f]
layout ['a [byte] b [int8] c [bool] d [float]]            ; expect: 14 [a b c d]
layout [a [struct!] b [struct! [x [char] y [char]]] c [c-string]]   ; expect: 18 [a b c]
layout [a [mystery] b [] c "skipped" d [boolean]]         ; expect: 12 [a b d]
layout [a [struct! [x [char] y [double] z [struct! [w [string]]]]]] ; expect: 17 [a]
layout []                                                 ; expect: 0 []
; aligned: C's natural alignment, each field at a multiple of its size, the whole padded
layout [aligned a [char] b [integer!] c [double]]         ; expect: 16 [a b c]
layout [aligned a [char] b [char] c [string] d [char]]    ; expect: 24 [a b c d]
layout [aligned a [char] b [struct! [x [char] y [int]]] c [char]]   ; expect: 16 [a b c]

; offsets show in the bytes
s: make struct! [a [char] b [integer!] c [double]] [#"A" 258 1.0]
probe third s                          ; expect: #{4102010000000000000000F03F}
s: make struct! [aligned a [char] b [integer!]] [#"A" -1]
probe third s                                             ; expect: #{41000000FFFFFFFF}

; writes convert by the field's type
s: make struct! [i [int] c [char] l [logic] d [double] p [pair] t [string]] none
s/i: 3.9  s/c: 66  s/l: 0  s/d: 7  s/p: 3x-4  s/t: "text"
probe second s                                            ; expect: [3 #"B" true 7.0 3x-4 "text"]
s/i: #"A"  s/c: "x"  s/l: none  s/d: "x"  s/p: 5  s/t: 12.5
probe second s                                            ; expect: [65 #"^@" false 0.0 0x0 "12.5"]
s/i: 4294967297  s/t: next "abc"
probe reduce [s/i s/t]                                    ; expect: [1 "bc"]
s/t: none
probe s/t                                                 ; expect: none
; the field keeps its own copy of the text
text: copy "mine"
s/t: text
append text "!"
probe reduce [text s/t]                                   ; expect: ["mine!" "mine"]
; names are found without regard to case
s/I: 9
probe s/i                                                 ; expect: 9

; a nested struct kept inline is read and written as an integer of its own size, never
; past its end; a larger one as 4 bytes
s: make struct! [a [char] small [struct! [x [char] y [char]]] z [char]] [#"a" 0 #"z"]
s/small: 65535 + 2
probe reduce [s/small s/z third s]                        ; expect: [1 #"z" #{6101007A}]
s: make struct! [big [struct! [x [int] y [int]]] z [char]] none
s/big: -2  s/z: #"z"
probe reduce [s/big third s]                   ; expect: [-2 #{FEFFFFFF000000007A}]

; a struct field refers to another struct
inner: make struct! [n [int]] [5]
outer: make struct! [ref [struct!] m [int]] none
probe outer/ref                                           ; expect: none
outer/ref: inner
outer/ref/n: 6
probe inner/n                                             ; expect: 6
probe outer/ref/n                                         ; expect: 6
outer/ref: 12
probe same? outer/ref inner                               ; expect: true

; values: a block in field order (fewer leave the rest zero), a binary of the size
probe second make struct! [a [int] b [int]] [7]           ; expect: [7 0]
probe second make struct! [a [int] b [char]] #{0100000042}   ; expect: [1 #"B"]
copy-of: make struct! [a [int] b [char]] third make struct! [a [int] b [char]] [9 #"x"]
probe second copy-of                                      ; expect: [9 #"x"]

; mold reads back as the same struct
probe mold make struct! [x [int] y [int]] [1 2]           ; expect: "make struct! [x [int] y [int]] [1 2]"
s: make struct! [aligned n [integer!] t [string] c [char] p [pair!]] [1 "a b" #"c" 1x2]
probe s                    ; expect: make struct! [aligned n [integer!] t [string] c [char] p [pair!]] [1 "a b" #"c" 1x2]
probe second do mold s                                    ; expect: [1 "a b" #"c" 1x2]
probe first s                                             ; expect: [n t c p]
; a nested struct kept inline keeps its spec, and its own `aligned`
s: make struct! [a [char] b [struct! [aligned x [char] y [int]]]] [#"a" 7]
probe length? third s                                     ; expect: 9
probe s              ; expect: make struct! [a [char] b [struct! [aligned x [char] y [int]]]] [#"a" 7]
probe length? third do mold s                             ; expect: 9

; the error's id and the argument that names what failed
err: func [code /local e] [e: disarm try code reduce [e/id either e/id = 'no-field [e/arg2] [e/arg1]]]
probe err [s/nope]                                        ; expect: [no-field "nope"]
probe err [s/nope: 1]                                     ; expect: [no-field "nope"]
probe err [make struct! "x" none]                         ; expect: [invalid-arg struct!]
probe err [make struct! [a [int]] #{0102}]                ; expect: [invalid-arg struct!]
