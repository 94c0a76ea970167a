; A loop inside a recursive function: the body block is shared by every activation,
; so an inner activation's loop must not leave it bound to its own loop context.
walk: func [b] [foreach x b [if block? x [walk x] print mold x]]
walk [[1] 2]                    ; expect: 1
                                ; expect: [1]
                                ; expect: 2
depth: func [n] [repeat i 2 [if n > 0 [depth n - 1] prin [n i ""]]]
depth 1 print ""                ; expect: 0 1 0 2 1 1 0 1 0 2 1 2
count-down: func [n] [for i 1 2 1 [if all [n > 0 i = 1] [count-down n - 1] prin [n i ""]]]
count-down 1 print ""           ; expect: 0 1 0 2 1 1 1 2
visit: func [s] [forall s [if block? first s [visit first s] prin mold first s]]
visit [[a] b] print ""          ; expect: a[a]b
prune: func [b] [remove-each x b [if block? x [prune x] x = 0]]
probe prune [0 [0 1] 2 0]       ; expect: [[1] 2]

; the body's words are put back however the loop ends
body: [x]
foreach x [1 2] body
probe body/1 = 'x               ; expect: true
x: "global"
probe do body                   ; expect: "global"
foreach x [1 2] [break]
attempt [foreach x [1] [1 / 0]]
probe do body                   ; expect: "global"
; a function made inside a loop keeps the loop's binding in its own copy
fns: collect [repeat i 2 [keep func [] [i]]]
probe do first fns              ; expect: 2
