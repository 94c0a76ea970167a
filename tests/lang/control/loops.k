; loop, while, until, forever, repeat and for: results, break, and counters.
probe loop 0 [1]                ; expect: none
probe loop -5 [1]               ; expect: none
probe loop 3 [4]                ; expect: 4
n: 0 loop 3 [n: n + 1] print n  ; expect: 3
n: 0 loop 2.9 [n: n + 1] print n   ; expect: 2
probe loop 5 [break]            ; expect: none
n: 0 probe loop 5 [n: n + 1 if n = 2 [break] n]   ; expect: none
print n                         ; expect: 2

n: 0
probe while [n < 3] [n: n + 1]  ; expect: 3
probe while [false] [1]         ; expect: none
n: 0 probe while [n < 10] [n: n + 1 if n = 4 [break] n]   ; expect: none
print n                         ; expect: 4
; break in the condition ends the loop too, and goes no further
probe loop 2 [while [break] [1] "outer ran"]   ; expect: "outer ran"

n: 0
probe until [n: n + 1 n >= 3]   ; expect: true
print n                         ; expect: 3
probe until [break]             ; expect: none
n: 0 probe forever [n: n + 1 if n = 5 [break]]   ; expect: none
print n                         ; expect: 5

probe repeat i 0 [i]            ; expect: none
probe repeat i 3 [i]            ; expect: 3
repeat i 3 [prin i] print ""    ; expect: 123
; the body's changes to the word do not steer the count
repeat i 3 [prin i i: 10] print ""   ; expect: 123
; a series walks its positions
repeat p [a b c] [prin mold p] print ""   ; expect: [a b c][b c][c]
; the largest count does not overflow the counter
probe repeat i 9223372036854775807 [if i = 3 [break] i]   ; expect: none

probe for i 1 3 1 [i]           ; expect: 3
for i 1 10 3 [prin i] print ""  ; expect: 14710
for i 3 1 -1 [prin i] print ""  ; expect: 321
for i 1 2 0 [prin i] print ""   ; expect: 12
probe for i 5 1 1 [i]           ; expect: none
for i 1.0 2.0 0.5 [prin [i ""]] print ""   ; expect: 1.0 1.5 2.0
for i 1 2 0.5 [prin [i ""]] print ""       ; expect: 1 1.5 2.0
; the running value ignores the body's changes to the word
for i 1 3 1 [prin i i: 100] print ""   ; expect: 123
; a step that would overflow ends the loop instead of wrapping around
n: 0 for i 9223372036854775805 9223372036854775807 1 [n: n + 1] print n   ; expect: 3
n: 0 for i -9223372036854775806 -9223372036854775808 -1 [n: n + 1] print n   ; expect: 3
; a step too small to move a decimal ends the loop
n: 0 for i 1e20 1e21 1 [n: n + 1] print n   ; expect: 1
; every steppable type, in both directions
for m $1 $3 $1 [prin [m ""]] print ""       ; expect: $1.00 $2.00 $3.00
for m $3 $1 $-1 [prin [m ""]] print ""      ; expect: $3.00 $2.00 $1.00
for t 1:00 1:02 0:01 [prin [t ""]] print "" ; expect: 1:00 1:01 1:02
for c #"a" #"e" 1 [prin c] print ""          ; expect: abcde
for d 30-Jan-2000 2-Feb-2000 1 [prin [d ""]] print ""   ; expect: 30-Jan-2000 31-Jan-2000 1-Feb-2000 2-Feb-2000
for p 1x1 3x3 1x1 [prin [p ""]] print ""    ; expect: 1x1 2x2 3x3
; a char that would wrap past 255, a tuple that saturates, a zero step of any type
n: 0 for c #"^(FD)" #"^(FF)" 1 [n: n + 1] print n   ; expect: 3
n: 0 for t 250.0.0 255.0.0 1.0.0 [n: n + 1] print n ; expect: 6
for m $1 $3 $0 [prin [m ""]] print ""       ; expect: $1.00 $2.00 $3.00
e: disarm try [for d 1-Jan-2000 5-Jan-2000 1-Jan-2000 [d]]
probe e/id                                  ; expect: cannot-use
; more than a million rounds when nothing caps them
n: 0 for i 1 1000005 1 [n: n + 1] print n   ; expect: 1000005

; loop words live in their own context and leave the outer word alone
i: "outer"
repeat i 2 [i]
probe i                         ; expect: "outer"
for i 1 2 1 [i]
probe i                         ; expect: "outer"

; nested loops: break ends only the innermost
repeat i 3 [repeat j 3 [if j = 2 [break] prin [i j ""]]] print ""   ; expect: 1 1 2 1 3 1
