; maximum-of and minimum-of: the extreme element from the head and its position.
probe maximum-of [1 5 3 5]              ; expect: [5 2]
probe minimum-of [4 2 2]                ; expect: [2 2]
probe maximum-of []                     ; expect: []
probe maximum-of next [9 1 2]           ; expect: [9 1]
probe minimum-of [2 1.0 1]              ; expect: [1.0 2]
probe maximum-of ["a" "C" "b"]          ; expect: ["C" 2]
probe maximum-of [1 $1 "z" a]           ; expect: [$1.00 2]
probe minimum-of [[2] [1 5] [1]]        ; expect: [[1] 3]
probe minimum-of first [(3 1)]          ; expect: [1 2]
probe maximum-of first [a/c/b]          ; expect: [c 2]
; Text gives chars, binaries integers; other values none.
probe maximum-of "abca"                 ; expect: [#"c" 3]
probe minimum-of #{0302}                ; expect: [2 2]
probe minimum-of ""                     ; expect: []
probe maximum-of 5                      ; expect: none
