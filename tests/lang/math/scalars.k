; Arithmetic over chars, tuples, pairs and money.
fails: func [code /local e] [
    e: disarm try code
    reduce [get in e 'id get in e 'arg1 get in e 'arg2]
]

probe #"a" + 1                  ; expect: #"b"
probe #"b" - 1                  ; expect: #"a"
probe #"A" + 288                ; expect: #"a"
probe fails [#"a" + #"b"]       ; expect: [cannot-use add char!]
probe fails [1 + #"a"]          ; expect: [cannot-use add char!]
probe fails [#"a" * 2]          ; expect: [cannot-use multiply char!]

; Tuples: component-wise, clamped to 0..255; a short tuple reads 255 in its fourth place.
probe 1.2.3 + 1.2.3             ; expect: 2.4.6
probe 200.0.0 + 100.0.0         ; expect: 255.0.0
probe 10.20.30 - 100            ; expect: 0.0.0
probe 10.20.30 - 15.15.15       ; expect: 0.5.15
probe 1.2.3 * 2                 ; expect: 2.4.6
probe 1.2.3 * 200.200.200       ; expect: 200.255.255
probe 10.20.30 / 4              ; expect: 2.5.7
probe 10.20.30 / 2.5            ; expect: 4.8.12
probe 10.20.30 // 7             ; expect: 3.6.2
probe 10.20.30 / 0.4.3          ; expect: 0.5.10
probe 10.20.30 // 0.6.7         ; expect: 0.2.2
probe 1.2.3 / 0                 ; expect: 0.0.0
probe 1.2.3 // 0                ; expect: 0.0.0
probe 1.2.3 ** 2                ; expect: 1.2.3
probe 1.2.3 ** 1.2.3            ; expect: 0.0.0
probe 1.2.3.4 - 1.1.1           ; expect: 0.1.2.0
probe 10.20.30 + 1000000000000  ; expect: 255.255.255
probe 2 * 1.2.3                 ; expect: 2.4.6
probe 1.5 * 10.20.30            ; expect: 15.30.45
probe -1 * 10.20.30             ; expect: 0.0.0
probe fails [2 + 1.2.3]         ; expect: [cannot-use add tuple!]

; Pairs.
probe 10x20 + 1x2               ; expect: 11x22
probe 10x20 - 1x2               ; expect: 9x18
probe 10x20 * 2x3               ; expect: 20x60
probe 10x20 / 3x6               ; expect: 3x3
probe -7x7 / 2x2                ; expect: -3x3
probe 10x20 * 1.5               ; expect: 15x30
probe 10x20 + 0.5               ; expect: 11x21
probe 10x20 - 0.5               ; expect: 9x19
probe 10x20 / 3                 ; expect: 3x6
probe 10x20 / 2.5               ; expect: 4x8
probe 2 * 10x20                 ; expect: 20x40
probe 1 + 10x20                 ; expect: 11x21
probe fails [10x20 / 0x5]       ; expect: [zero-divide none none]
probe fails [10x20 / 0]         ; expect: [zero-divide none none]
probe fails [10x20 / 0.0]       ; expect: [zero-divide none none]
probe fails [10x20 // 3]        ; expect: [cannot-use remainder pair!]
probe fails [1 - 2x3]           ; expect: [cannot-use subtract pair!]

; Money: ten-thousandths, rounded where a number scales them.
probe $1.00 * 3                 ; expect: $3.00
probe $10 / $4                  ; expect: 2.5
probe $1 + $1                   ; expect: $2.00
probe $1.50 - $2                ; expect: -$0.50
probe $1 + 2                    ; expect: $3.00
probe $1 + 0.5                  ; expect: $1.50
probe 2 + $1                    ; expect: $3.00
probe 5 - $1                    ; expect: $4.00
probe $10 * 1.5                 ; expect: $15.00
probe 3 * $1.25                 ; expect: $3.75
probe $10 / 4                   ; expect: $2.50
probe $10 / 3                   ; expect: $3.33
probe $1 / 8                    ; expect: $0.12
probe ($1 / 8) * 8              ; expect: $1.00
probe fails [$1 * $1]           ; expect: [cannot-use multiply money!]
probe fails [$1 // 2]           ; expect: [cannot-use remainder integer!]
probe fails [2 / $1]            ; expect: [cannot-use divide money!]
probe fails [$1 / 0]            ; expect: [zero-divide none none]
probe fails [$1 / $0]           ; expect: [zero-divide none none]
