; return, exit and throw leave every kind of loop; break stays in the innermost one.
f: func [] [loop 5 [return 1] 2]
probe f                         ; expect: 1
f: func [] [while [true] [return 2] 3]
probe f                         ; expect: 2
f: func [] [until [return 3] 4]
probe f                         ; expect: 3
f: func [] [forever [return 4]]
probe f                         ; expect: 4
f: func [] [repeat i 5 [if i = 3 [return i]] 0]
probe f                         ; expect: 3
f: func [] [for i 1 5 1 [if i = 4 [return i]] 0]
probe f                         ; expect: 4
f: func [] [foreach x [a b c] [if x = 'b [return x]] 0]
probe f                         ; expect: b
f: func [] [s: [1 2 3] forall s [return s] 0]
probe f                         ; expect: [1 2 3]
f: func [] [s: [1 2 3] forskip s 2 [return s] 0]
probe f                         ; expect: [1 2 3]
f: func [] [remove-each x [1 2 3] [if x = 2 [return x] false] 0]
probe f                         ; expect: 2
f: func [] [repeat i 3 [repeat j 3 [if j = 2 [return reduce [i j]]]] 0]
probe f                         ; expect: [1 2]
f: func [] [loop 3 [exit] 5]
probe f                         ; expect: none

; a break in a function called from a loop ends that loop
stop: func [] [break]
n: 0 loop 5 [n: n + 1 stop] print n   ; expect: 1

; break inside try inside a loop ends the loop
n: 0 loop 5 [n: n + 1 try [break]] print n   ; expect: 1

; throw passes through loops to its catch
probe catch [loop 5 [repeat i 3 [if i = 2 [throw i]]]]   ; expect: 2

; after a loop ended by break, the next loop runs normally
loop 1 [break]
n: 0 loop 3 [n: n + 1] print n  ; expect: 3

; an error leaving a loop body puts the words back: the outer word is untouched
x: "outer"
probe attempt [foreach x [1 2] [x / 0]]   ; expect: none
probe x                         ; expect: "outer"
e: disarm try [repeat i 3 [if i = 2 [i / 0]]]
probe e/id                      ; expect: zero-divide

loop 2 [undefined-in-loop]      ; expect error: ** Script error: not-defined undefined-in-loop
