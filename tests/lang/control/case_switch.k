; case and switch: pairs of condition and action, labels sharing a block, defaults.
probe case [false 1 true 2 true 3]          ; expect: 2
probe case/all [false 1 true 2 true 3]      ; expect: 3
probe case [false 1 5]                      ; expect: 5
probe case [false 1]                        ; expect: none
probe case []                               ; expect: none
probe case 4                                ; expect: none
probe case [1 = 2 ["a"] 1 = 1 ["b"]]        ; expect: "b"
; an action that is not a block is a single value: a word gives its value, uncalled
v: 10
probe case [true v]                         ; expect: 10
probe case [true 'lit]                      ; expect: lit
probe (case [true print]) = :print       ; expect: true
; /all runs every true action in order
case/all [true [prin "a"] false [prin "b"] true [print "c"]]   ; expect: ac
; actions of false conditions are passed over, not evaluated
probe case [false [print "no"] none print]  ; expect: none

probe switch 2 [1 ['a] 2 3 ['b]]              ; expect: b
probe switch 3 [1 ['a] 2 3 ['b]]              ; expect: b
probe switch 9 [1 ['a]]                      ; expect: none
probe switch/default 9 [1 ['a]] [0]          ; expect: 0
probe switch/default 1 [1 ['a]] [0]          ; expect: a
probe switch/default 9 [1 ['a]] 42           ; expect: 42
probe switch "abc" ["ABC" ['upper] "abc" ['lower]]   ; expect: upper
probe switch 'b [a [1] b [2]]               ; expect: 2
probe switch 1.0 [1 ['one]]                  ; expect: one
probe switch 'integer [integer! ['x]]        ; expect: x
probe switch 'integer! [integer! ['x]]       ; expect: x
probe switch integer! [string ['s] integer ['i]]   ; expect: i
probe switch 5 [5]                          ; expect: none
probe switch 5 []                           ; expect: none
probe switch 1 7                            ; expect: none
; the cases block is walked from its head, whatever its position
probe switch 1 next [1 ['a] 2 ['b]]           ; expect: a
; a label after the match does not undo it
probe switch 1 [1 2 ['both]]                 ; expect: both
; /all runs the block of every matching label
switch/all 1 [1 [prin "a"] 2 [prin "b"] 1 [print "c"]]   ; expect: ac
probe switch/all/default 1 [1 ['a] 1 ['b]] 0 ; expect: b
probe switch/all/default 3 [1 ['a] 1 ['b]] 0 ; expect: 0

e: disarm try [case [true undefined-here]]
probe e/id                                  ; expect: no-value
; Labels of another type never match text, files or chars; letter case is folded.
probe switch "a" [%a ['file] "A" ['string]]            ; expect: string
probe switch %a.txt ["a.txt" ['text] %A.TXT ['file]]    ; expect: file
probe switch #"a" ["a" ['text] #"A" ['upper] #"a" ['char]] ; expect: char
probe switch "long-label-text" ["LONG-LABEL-TEXU" [1] "LONG-LABEL-TEXT" [2]] ; expect: 2
