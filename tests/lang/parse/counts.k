; A count whose item matches without consuming input settles at once: the count is met
; (the item would match the same way every time), and nothing is repeated a billion
; times in native code where no limit can stop it.
probe parse "aaa" [100000 [100000 opt "x"] to end]        ; expect: true
probe parse "" [9223372036854775807 opt "x"]              ; expect: true
probe parse "ab" [1000000000000 [and "a"] 2 skip]         ; expect: true
probe parse "b" [5 not "a" skip]                          ; expect: true
probe parse "ab" [3 [opt "a" opt "b"]]                    ; expect: true
; Items that consume are still counted one by one.
probe parse "aaa" [3 "a"]                                 ; expect: true
probe parse "aaa" [4 "a"]                                 ; expect: false
probe parse "aaa" [2 "a"]                                 ; expect: false
probe parse "aaa" [2 3 "a"]                               ; expect: true
probe parse "aab" [2 3 "a" "b"]                           ; expect: true
probe parse [x x] [2 word!]                               ; expect: true
probe parse "ab" [0 "x" 2 skip]                           ; expect: true
probe parse "ab" [-5 "x" 2 skip]                          ; expect: true
; Counts use all their bits: 4294967298 is not 2.
probe parse "aa" [4294967298 skip]                        ; expect: false
probe parse "aa" [4294967298 "a"]                         ; expect: false
probe parse "aa" [-4294967294 skip 2 skip]                ; expect: true
probe parse "aa" [1 4294967298 skip]                      ; expect: true
