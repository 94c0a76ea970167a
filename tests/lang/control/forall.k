; forall and forskip walk a word's own series and put it back afterwards.
s: [1 2 3]
forall s [prin mold s] print ""              ; expect: [1 2 3][2 3][3]
probe s                                      ; expect: [1 2 3]
probe forall s [s]                           ; expect: [3]
s: next [0 1 2]
forall s [prin mold s] print ""              ; expect: [1 2][2]
probe s                                      ; expect: [1 2]
t: "abc"
forall t [prin t] print ""                   ; expect: abcbcc
b: #{010203}
n: 0 forall b [n: n + 1] print n             ; expect: 3

s: [1 2 3 4 5]
forskip s 2 [prin mold s] print ""           ; expect: [1 2 3 4 5][3 4 5][5]
probe s                                      ; expect: [1 2 3 4 5]
forskip s 0 [prin length? s] print ""        ; expect: 54321
forskip s -3 [prin length? s] print ""       ; expect: 54321
forskip s 10 [prin length? s] print ""       ; expect: 5
forskip s 2.9 [prin length? s] print ""      ; expect: 531
forskip s 9223372036854775807 [prin length? s] print ""   ; expect: 5

; the outer word follows the position while the loop runs
s: [a b c]
show: does [prin mold s]
forall s [show] print ""                     ; expect: [a b c][b c][c]

; the body may move the word itself
s: [1 2 3 4 5 6]
forall s [prin first s s: next s] print ""   ; expect: 135
probe s                                      ; expect: [1 2 3 4 5 6]
; setting the word to something else ends the loop
n: 0 forall s [n: n + 1 s: none] print n     ; expect: 1
probe s                                      ; expect: [1 2 3 4 5 6]

; break, an empty series, and a word with no value
probe forall s [break]                       ; expect: none
probe s                                      ; expect: [1 2 3 4 5 6]
e: []
probe forall e [1]                           ; expect: none
probe forall never-set-word [1]              ; expect: none
; a body that shortens the series ends the walk at the new tail
s: [1 2 3 4]
forall s [prin first s clear next s] print ""   ; expect: 1
probe s                                      ; expect: [1]
; an error in the body still puts the word back
s: [1 2 3]
attempt [forall s [if 2 = first s [s / 0]]]
probe s                                      ; expect: [1 2 3]
