; A count of the most negative integer takes every element before the position; its
; negation overflowed and the copy came back empty.
probe copy/part skip "abc" 1 -5                      ; expect: "a"
probe copy/part skip "abc" 1 -9223372036854775808    ; expect: "a"
probe copy/part skip [1 2 3] 2 -9223372036854775808  ; expect: [1 2]
