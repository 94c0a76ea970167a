; An integer selector far past the end is out of range, whatever the position.
b: skip [1 2 3] 2
probe get in disarm try [b/9223372036854775807] 'id          ; expect: out-of-range
probe get in disarm try [b/9223372036854775807: 5] 'id       ; expect: out-of-range
probe :b/9223372036854775807                                 ; expect: none
s: skip "abc" 2
probe get in disarm try [s/9223372036854775807] 'id          ; expect: out-of-range
probe get in disarm try [s/9223372036854775807: #"x"] 'id    ; expect: out-of-range
c: skip reduce [[1] [2] [3]] 2
probe get in disarm try [c/9223372036854775807/1: 5] 'id     ; expect: out-of-range
probe b/1                                                    ; expect: 3
probe head b                                                 ; expect: [1 2 3]
probe s                                                      ; expect: "c"
