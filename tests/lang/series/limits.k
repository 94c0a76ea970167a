; Requests beyond what a series can hold raise "no-memory" and leave the series as it was.
s: "ab"
probe get in disarm try [insert/dup s "xyz" 9223372036854775807] 'id   ; expect: no-memory
probe get in disarm try [change/dup [1] 'x 4611686018427387904] 'id   ; expect: no-memory
probe s                                                                ; expect: "ab"
t: copy "" loop 40000 [append t tab]
probe get in disarm try [detab/size t 65536] 'id                       ; expect: no-memory
probe length? t                                                        ; expect: 40000
; huge counts and offsets clip instead of wrapping
probe copy/part "abc" 9223372036854775807          ; expect: "abc"
probe copy/part "abc" -9223372036854775807         ; expect: ""
probe head remove/part "abc" 9223372036854775807   ; expect: ""
probe head change/part "abc" "x" 9223372036854775807   ; expect: "x"
probe reverse/part "abc" 9223372036854775807       ; expect: "cba"
probe uppercase/part "abc" 9223372036854775807     ; expect: "ABC"
probe at "abc" -9223372036854775807                ; expect: "abc"
