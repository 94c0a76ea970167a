; make and to for bitset! and image!.
fault: func [code /local e] [
    e: disarm try code
    either e/id = 'out-of-range [reduce [e/id e/arg2]] [reduce [e/id e/arg1]]
]

; Bit c is bit (c and 7) of byte c / 8; every code 0..255 has its bit.
probe to bitset! "ab"                   ; expect: make bitset! #{
                                        ; expect: 0000000000000000000000000600000000000000000000000000000000000000
                                        ; expect: }
probe equal? to bitset! "cba" make bitset! [#"a" - #"c"] ; expect: true
probe equal? make bitset! [#"a" "b" 99] to bitset! "abc" ; expect: true
probe equal? make bitset! ["a" digit] make bitset! ["a0123456789"] ; expect: true
probe equal? make bitset! [#"^(FF)"] to bitset! #{0000000000000000000000000000000000000000000000000000000000000080} ; expect: true
probe equal? make bitset! [integer!] make bitset! [3] ; expect: true
bs: make bitset! "x"
probe same? bs to bitset! bs            ; expect: true
probe equal? bs make bitset! bs         ; expect: true
probe equal? make bitset! 256 make bitset! [] ; expect: true
probe fault [make bitset! [300]]        ; expect: [out-of-range "to-bitset"]
probe fault [make bitset! [#"z" - #"a"]] ; expect: [invalid-arg to-bitset]
probe fault [make bitset! [1.5]]        ; expect: [invalid-arg to-bitset]
probe fault [make bitset! [no-such-charset]] ; expect: [no-value no-such-charset]
probe fault [make bitset! 1000]         ; expect: [out-of-range "to-bitset"]

; image!: a size, or a block of the size, a colour and a transparency, or of the
; pixel bytes as mold writes them
probe make image! 2x1                   ; expect: make image! [2x1 #{
                                        ; expect: 000000000000
                                        ; expect: }]
probe make image! [1x1 255.0.0 128]     ; expect: make image! [1x1 #{
                                        ; expect: FF0000
                                        ; expect: } #{
                                        ; expect: 80
                                        ; expect: }]
img: make image! [2x1 #{010203040506}]
probe equal? mold img mold do mold img  ; expect: true
probe to binary! make image! [1x1 1.2.3] ; expect: #{03020100}
probe same? img make image! img         ; expect: true
probe fault [make image! [2x1 #{0102}]] ; expect: [invalid-arg image!]
probe fault [make image! "x"]           ; expect: [invalid-arg image!]
probe fault [to image! 5]               ; expect: [invalid-arg to-image]
