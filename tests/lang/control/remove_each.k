; remove-each removes what its body is true for, in place, from the series' position.
b: [1 2 3 4]
probe remove-each x b [even? x]              ; expect: [1 3]
probe b                                      ; expect: [1 3]
b: [1 2 3 4 5 6]
probe remove-each x next b [x > 3]           ; expect: [2 3]
probe b                                      ; expect: [1 2 3]
probe remove-each x [1 2] [false]            ; expect: [1 2]
probe remove-each x [1 2] [true]             ; expect: []
probe remove-each x [] [true]                ; expect: []
; other data comes back unchanged and the body never runs
probe remove-each x 5 [print "never"]        ; expect: 5
probe remove-each x none [print "never"]     ; expect: none
; new-line flags travel with the values they belong to
probe remove-each x [
    1
    2
    3
] [x = 2]                                    ; expect: [1
                                             ; expect:     3
                                             ; expect: ]

; strings and binaries lose the characters and bytes the body picks
probe remove-each c "a1b2c3" [find "123" c]  ; expect: "abc"
probe remove-each b #{00FF01FE} [b > 127]    ; expect: #{0001}

; a block of words removes whole groups; words past the tail are none
probe remove-each [k v] [a 1 b 2 c 3] [v = 2]   ; expect: [a 1 c 3]
probe remove-each [k v] [a 1 b] [none? v]    ; expect: [a 1]

; break ends the loop and keeps everything not removed yet
b: [1 2 3 4 5]
probe remove-each x b [if x = 3 [break] x = 2]   ; expect: [1 3 4 5]
n: 0 loop 3 [n: n + 1 remove-each x [1 2] [break]] print n   ; expect: 3
; an error ends it the same way; the series stays whole
b: [1 2 3 4]
attempt [remove-each x b [if x = 3 [x / 0] x = 1]]
probe b                                      ; expect: [2 3 4]
