; round: the nearest-value rules, the directed modes, and scales of every kind.
probe round 2.5                 ; expect: 3
probe round -2.5                ; expect: -3
probe round 2.4                 ; expect: 2
probe round/half-down 2.5       ; expect: 2
probe round/half-down -2.5      ; expect: -2
probe round/half-ceiling 2.5    ; expect: 3
probe round/half-ceiling -2.5   ; expect: -2
probe round/even 2.5            ; expect: 2
probe round/even 3.5            ; expect: 4
probe round/even -2.5           ; expect: -2
probe round/down -2.7           ; expect: -2
probe round/floor -2.2          ; expect: -3
probe round/ceiling -2.7        ; expect: -2
probe round/ceiling 2.1         ; expect: 3
probe round/to 3.14159 0.01     ; expect: 3.14
probe round/to 1234 100         ; expect: 1200
probe round/to 1250 100         ; expect: 1300
probe round/to/even 1250 100    ; expect: 1200
probe round/to 2.5 0            ; expect: 3
probe round/to 7 2.5            ; expect: 7.5
probe round/down/to -1299 100   ; expect: -1200
probe round 7                   ; expect: 7
; Integers round exactly, beyond what a double holds.
probe round/to 9007199254740993 1   ; expect: 9007199254740993
probe round $1.50               ; expect: $2.00
probe round $1.49               ; expect: $1.00
probe round/to $2.675 $0.01     ; expect: $2.68
probe round/to $1234.5 10       ; expect: $1230.00
probe round/floor $-1.5         ; expect: -$2.00
probe round 1:00:30.5           ; expect: 1:00:31
probe round/to 1:07:00 0:15     ; expect: 1:00
probe round/to 1:08:00 0:15     ; expect: 1:15
probe round "abc"               ; expect: "abc"
