; collect and keep: the kept values, nesting, and keep outside any collect.
probe collect [keep 1 keep [2 3]]            ; expect: [1 [2 3]]
probe collect/only [keep/only [1] keep "s"]  ; expect: [[1] "s"]
probe collect []                             ; expect: []
probe collect [1 2]                          ; expect: []
probe keep 5                                 ; expect: 5
probe collect [probe keep 'a]                ; expect: a
                                             ; expect: [a]
probe collect [repeat i 3 [keep i * i]]      ; expect: [1 4 9]
probe collect [foreach x [1 2 3 4] [if odd? x [keep x]]]   ; expect: [1 3]
; an inner collect feeds itself, the outer one goes on after it
probe collect [keep 1 keep collect [keep 2] keep 3]   ; expect: [1 [2] 3]
; a break ends the loop inside, the values kept so far stay
probe collect [loop 5 [keep 0 break]]        ; expect: [0]
; an error leaving a collect body puts the outer target back
probe collect [keep 1 attempt [collect [keep 2 1 / 0]] keep 3]   ; expect: [1 3]
probe keep 6                                 ; expect: 6
; /into appends to a given series and answers it
out: [a]
probe collect/into [keep 1 keep 2] out       ; expect: [a 1 2]
probe out                                    ; expect: [a 1 2]
probe collect/into [keep 1 keep "b"] "x"     ; expect: "x1b"
