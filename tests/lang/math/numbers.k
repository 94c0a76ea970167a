; Integers and decimals: result types, wrapping, the division rules, zero divisors.
probe 1 + 2                     ; expect: 3
probe 7 - 10                    ; expect: -3
probe 6 * 7                     ; expect: 42
probe 6 / 3                     ; expect: 2
probe 7 / 2                     ; expect: 3.5
probe -7 / 2                    ; expect: -3.5
probe 1 / 3                     ; expect: 0.333333333333333
probe 7 // 2                    ; expect: 1
probe -7 // 2                   ; expect: -1
probe 7 // -2                   ; expect: 1
probe 2 ** 3                    ; expect: 8.0
probe 2 ** -1                   ; expect: 0.5
probe 1 + 2.5                   ; expect: 3.5
probe 2.5 * 2                   ; expect: 5.0
probe 1.0 / 4                   ; expect: 0.25
probe 0.1 + 0.2                 ; expect: 0.3
probe 7.5 // 2                  ; expect: 1.5
probe -7.5 // 2                 ; expect: -1.5
probe 7.0 // 0.0                ; expect: nan
probe 7 // 0.0                  ; expect: nan
probe add 1 subtract 10 4       ; expect: 7
probe multiply 3 divide 8 2     ; expect: 12
probe remainder 10 4            ; expect: 2
probe power 10 2                ; expect: 100.0

; Integers wrap silently; the smallest integer over -1 wraps too instead of trapping.
big: 9223372036854775807
small: big + 1
probe small                     ; expect: -9223372036854775808
probe big * 2                   ; expect: -2
probe small - 1                 ; expect: 9223372036854775807
probe small / -1                ; expect: -9223372036854775808
probe small // -1               ; expect: 0
probe small * -1                ; expect: -9223372036854775808
; Exact division stays integer even where a double could not hold the operands.
probe big / 7                   ; expect: 1317624576693539401
probe big - 1 / 2               ; expect: 4611686018427387903

fails: func [code /local e] [
    e: disarm try code
    reduce [get in e 'id get in e 'arg1 get in e 'arg2]
]
probe fails [7 / 0]             ; expect: [zero-divide none none]
probe fails [7 // 0]            ; expect: [zero-divide none none]
probe fails [7.0 / 0.0]         ; expect: [zero-divide none none]
probe fails [7 / 0.0]           ; expect: [zero-divide none none]
probe fails ["a" + 1]           ; expect: [cannot-use add string!]
probe fails [1 + "a"]           ; expect: [cannot-use add string!]
probe fails [2.5 * none]        ; expect: [cannot-use multiply none!]
probe fails [[1] - 1]           ; expect: [cannot-use subtract block!]
print 1 / 0                     ; expect error: ** Script error: divide-by-zero
print "not reached"
