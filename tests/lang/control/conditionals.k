; if, either, unless, any, all, else and comment: the truth rule and branch values.
probe if none [1]               ; expect: none
probe if false [1]              ; expect: none
probe if 0 [1]                  ; expect: 1
probe if "" [1]                 ; expect: 1
probe if true []                ; expect: unset
probe if true 5                 ; expect: 5
probe if/else false [1] [2]     ; expect: 2
probe if/else true [1] [2]      ; expect: 1
probe either [] [1] [2]         ; expect: 1
probe either none [1] [2]       ; expect: 2
probe either false 'a 'b        ; expect: b
probe unless none [1]           ; expect: 1
probe unless 0 [1]              ; expect: none

; only the chosen branch runs
x: 0
either true [x: x + 1] [x: x + 10]
print x                         ; expect: 1

probe all []                    ; expect: none
probe any []                    ; expect: none
probe all [1 none 2]            ; expect: none
probe all [1 2 3]               ; expect: 3
probe any [none 2 3]            ; expect: 2
probe any [none false]          ; expect: none
probe any 7                     ; expect: 7
probe all 'w                    ; expect: w
; any and all evaluate from the block's position and stop at the deciding value
n: 0
probe any [(n: n + 1 false) (n: n + 1 5) (n: n + 1 6)]   ; expect: 5
print n                         ; expect: 2
probe all next [none 1 + 1]     ; expect: 2

probe else 4                    ; expect: 4
probe comment [print "never"]   ; expect: none
probe comment "text"            ; expect: none

; a break inside a conditional ends the enclosing loop
probe loop 3 [if true [break] print "after"]   ; expect: none
probe loop 3 [any [break] print "after"]       ; expect: none
