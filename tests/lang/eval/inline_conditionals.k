; if, either and unless are made by the evaluator itself while their words hold the
; natives: every shape of call gives what the natives give.
probe either true [1] [2]                 ; expect: 1
probe either none [1] [2]                 ; expect: 2
probe either 0 [1] [2]                    ; expect: 1
b1: [10] b2: [20]
probe either false b1 b2                  ; expect: 20
probe either false 'x 'y                  ; expect: y
probe if true (1 + 2)                     ; expect: 3
; An operator after a block takes the block as its left operand, as for any call.
probe either true [1] [2] = [2]           ; expect: 1
probe either false [1] [2] = [3]          ; expect: false
probe if false [1]                        ; expect: none
probe if/else false [1] [2]               ; expect: 2
probe if false [1] /else [2]              ; expect: 2
probe unless false [3]                    ; expect: 3
probe unless true [3]                     ; expect: none
probe if print "" [1]                     ; expect:
; expect: none
; break, return and errors leave through them.
x: 0 loop 3 [if true [x: x + 1 break]]
probe x                                   ; expect: 1
f: does [either true [return 5] [6] 7]
probe f                                   ; expect: 5
probe get in disarm try [either true [1]] 'id    ; expect: no-arg
probe get in disarm try [if true [1 / 0]] 'id    ; expect: zero-divide
; A block changed between runs runs as changed; a word rebound is obeyed at once.
code: [either true [1] [2]]
probe do code                             ; expect: 1
change next next code [9]
probe do code                             ; expect: 9
either: func [c a b] [reduce [c a b]]
probe either true [1] [2]                 ; expect: [true [1] [2]]
; any and all, made by the evaluator too, answer as their natives.
probe any [none false 3 4]                ; expect: 3
probe any [none false]                    ; expect: none
probe all [1 2 3]                         ; expect: 3
probe all [1 none 3]                      ; expect: none
probe all []                              ; expect: none
probe any 5                               ; expect: 5
b: [none 7]
probe any next b                          ; expect: 7
probe any [1] = [1]                       ; expect: true
probe all [1 2] = [3]                     ; expect: false
probe loop 3 [all [true break]]           ; expect: none
probe error? try [any [1 / 0]]            ; expect: true
