; Series compare from their positions: equality, identity and ordering.
probe equal? next [1 2 3] [2 3]         ; expect: true
probe equal? next "xABC" "abc"          ; expect: true
probe equal? next "abc" "abc"           ; expect: false
s: "abc"
probe same? s next s                    ; expect: false
probe same? next s next s               ; expect: true
probe (next "ab") > "az"                ; expect: true
probe (next [0 1 2]) < [1 3]            ; expect: true
; A block that holds itself compares equal to itself without recursing.
b: [1]
insert/only b b
probe b = b                             ; expect: true
; Two such blocks recurse until the stack guard stops them with an error.
c: [1]
insert/only c c
probe get in disarm try [b = c] 'id     ; expect: stack-overflow
