; env: K2_LOOP_LIMIT=5
; With a round cap every loop stops quietly after that many rounds of its body.
n: 0 forever [n: n + 1] print n              ; expect: 5
n: 0 loop 100 [n: n + 1] print n             ; expect: 5
n: 0 while [true] [n: n + 1] print n         ; expect: 5
n: 0 until [n: n + 1 false] print n          ; expect: 5
n: 0 repeat i 100 [n: i] print n             ; expect: 5
n: 0 for i 1 100 1 [n: i] print n            ; expect: 5
n: 0 foreach x [1 2 3 4 5 6 7] [n: x] print n   ; expect: 5
s: [1 2 3 4 5 6 7]
n: 0 forall s [n: n + 1] print n             ; expect: 5
n: 0 forskip s 1 [n: n + 1] print n          ; expect: 5
; fewer rounds than the cap are unaffected
n: 0 loop 3 [n: n + 1] print n               ; expect: 3
; the cap counts each loop's own rounds: nested loops each get it
n: 0 loop 2 [loop 2 [n: n + 1]] print n      ; expect: 4
; remove-each ignores it
probe remove-each x [1 2 3 4 5 6 7 8] [true] ; expect: []
