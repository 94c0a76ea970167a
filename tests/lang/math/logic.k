; Logic by truth, the numeric predicates, negate, absolute and shift.
probe 0 and none                ; expect: false
probe none or 5                 ; expect: true
probe true xor 1                ; expect: false
probe false xor none            ; expect: false
probe "" and []                 ; expect: true
probe and~ true false           ; expect: false
probe or~ false 0               ; expect: true
probe xor~ none 1               ; expect: true
probe not 0                     ; expect: false
probe not none                  ; expect: true
probe not false                 ; expect: true

probe even? 4                   ; expect: true
probe odd? 4                    ; expect: false
probe odd? -3                   ; expect: true
probe even? 4.0                 ; expect: false
probe odd? 3.0                  ; expect: false
probe zero? 0                   ; expect: true
probe zero? 0.0                 ; expect: true
probe zero? $0                  ; expect: true
probe zero? 0:00                ; expect: true
probe zero? "0"                 ; expect: false
probe zero? none                ; expect: false
probe positive? 1               ; expect: true
probe positive? 0               ; expect: false
probe negative? -0.5            ; expect: true
probe negative? $0 - $1         ; expect: true
probe positive? 0:00:01         ; expect: true
probe negative? #"a"            ; expect: false

probe negate 5                  ; expect: -5
probe negate -2.5               ; expect: 2.5
probe negate 1x-2               ; expect: -1x2
probe negate 1:30               ; expect: -1:30
probe negate 0:00:00.5          ; expect: -0:00:00.5
probe negate $2                 ; expect: -$2.00
probe negate "abc"              ; expect: "abc"
probe absolute -5               ; expect: 5
probe absolute -2.5             ; expect: 2.5
probe absolute -1x2             ; expect: 1x2
probe absolute (0:00 - 1:30)    ; expect: 1:30
probe absolute negate $5        ; expect: $5.00
probe absolute "x"              ; expect: "x"
big: 9223372036854775807
probe negate big + 1            ; expect: -9223372036854775808
probe absolute big + 1          ; expect: -9223372036854775808

probe shift 1 4                 ; expect: 16
probe shift 16 -2               ; expect: 4
probe shift -16 -2              ; expect: -4
probe shift 1 63                ; expect: -9223372036854775808
; Shifting by 64 or more moves every bit out.
probe shift 1 64                ; expect: 0
probe shift 5 -64               ; expect: 0
probe shift -1 -100             ; expect: -1
probe shift/logical -16 -60     ; expect: 15
probe shift 1.5 2               ; expect: 1.5
