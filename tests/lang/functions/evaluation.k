; reduce, compose and apply.
probe reduce [1 + 1 2 * 3]              ; expect: [2 6]
probe reduce next [1 2 + 3]             ; expect: [5]
probe reduce 5                          ; expect: 5
probe compose [1 (2 + 3) ([4 5])]       ; expect: [1 5 4 5]
probe compose/only [1 (2 + 3) ([4 5])]  ; expect: [1 5 [4 5]]
probe compose/deep [a [(1 + 1)]]        ; expect: [a [2]]
probe compose [a [(1 + 1)]]             ; expect: [a [(1 + 1)]]
probe compose 5                         ; expect: []
probe apply :add [1 2]                  ; expect: 3
one: func [a] [a]
probe apply :one [1 + 2]                ; expect: 1
probe apply :one []                     ; expect: none
two: func [a b] [reduce [a b]]
probe apply :two [1]                    ; expect: [1 none]
probe apply 5 [1]                       ; expect: none
