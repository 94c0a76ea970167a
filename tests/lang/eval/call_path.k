; Calls, set-words and parens read the block as it is when they reach it, and a word
; is looked up each time: functions and natives replaced in the middle of a loop, and
; blocks changed while they run, are obeyed at once.
f: func [x] [x * 2]
out: copy []
repeat i 4 [append out f i if i = 2 [f: func [x] [x + 100]]]
probe out                                ; expect: [2 4 103 104]
; a word holding a function comes to hold a plain value, and the other way round
g: 5
out: copy []
repeat i 3 [append out g if i = 1 [g: does [7]] if i = 2 [g: 9]]
probe out                                ; expect: [5 7 9]
; a native replaced by a function mid-loop, then put back
b: [10 20 30]
r: copy []
native-pick: :pick
repeat i 3 [append r pick b i if i = 1 [pick: func [s n] [n * 1000]]]
pick: :native-pick
probe r                                  ; expect: [10 2000 3000]
probe pick b 3                           ; expect: 30
; either replaced while a recursion runs through it
count-down: func [n] [either n = 0 [0] [if n = 2 [either: func [c t f] [99]] count-down n - 1]]
native-either: :either
probe count-down 4                       ; expect: 99
either: :native-either
probe either true [1] [2]                ; expect: 1
; a paren changes the rest of its block before it is reached
code: [a: 1 (poke code 5 100) c: 2]
do code
probe c                                  ; expect: 100
; a paren and a set-word overwrite their own cells while they run
code: [(poke code 1 'gone 5)]
probe do code                            ; expect: 5
probe code                               ; expect: [gone]
code: [d: (poke code 1 'gone 7)]
do code
probe d                                  ; expect: 7
probe code                               ; expect: [gone (poke code 1 'gone 7)]
; a branch grows while it runs
br: [y: 1 append br [y: 2]]
either true br []
probe y                                  ; expect: 2
; return and break from a branch inside a recursion
find-first: func [n] [either n > 3 [return n] [find-first n + 1]]
probe find-first 0                       ; expect: 4
probe loop 5 [either true [break] [1]]   ; expect: none
; the recursion still ends in stack-overflow, not a crash
forever-down: func [n] [either n < 0 [0] [1 + forever-down n + 1]]
probe get in disarm try [forever-down 0] 'id ; expect: stack-overflow
; an error inside a branch, inside a paren, inside a function
inner: func [v] [either v > 1 [(v + none)] [v]]
outer: func [v] [1 + inner v]
outer 5
; expect error: ** Script error: cannot-use add none!
; expect stderr: ** Near: v + none
; expect stderr: ** At: line 51 of call_path.k, in inner
; expect stderr: ** From: line 52 of call_path.k, in outer
; expect stderr: ** From: line 53 of call_path.k
