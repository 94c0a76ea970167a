; Sizes no series can hold raise an error that try catches, before any memory is
; taken; a request the system refuses raises "no-memory" as well.
probe get in disarm try [make string! 1000000000000000] 'id          ; expect: out-of-range
probe get in disarm try [make binary! 1000000000000000] 'id          ; expect: out-of-range
probe get in disarm try [make block! 1000000000000] 'id              ; expect: out-of-range
probe get in disarm try [make bitset! 1000000000000000] 'id          ; expect: out-of-range
probe get in disarm try [make image! 100000000x100000000] 'id        ; expect: no-memory
probe get in disarm try [insert/dup [] 1 9223372036854775807] 'id    ; expect: no-memory
probe get in disarm try [insert/dup "" "ab" 4611686018427387904] 'id ; expect: no-memory
; negative sizes make empty series
probe make string! -9223372036854775808                              ; expect: ""
probe make block! -9223372036854775808                               ; expect: []
; The largest series, 2147483646 elements, can be made; a string keeps its NUL beyond it.
probe length? make string! 2147483646                                ; expect: 0
probe get in disarm try [make string! 2147483647] 'id                ; expect: out-of-range
