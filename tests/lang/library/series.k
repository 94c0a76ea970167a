; The library's series words: adding and joining, taking and moving values, searching.

; append and repend add at the tail and answer the series where it was
s: next "abc"
probe append s "de"                         ; expect: "bcde"
probe head s                                ; expect: "abcde"
probe append [a] [b c]                      ; expect: [a b c]
probe append/only [a] [b c]                 ; expect: [a [b c]]
probe append/dup [a] 'x 2                   ; expect: [a x x]
probe append/part [a] [b c d] 2             ; expect: [a b c]
probe append/part "a" "bcd" 1               ; expect: "ab"
probe append "a" [1 2]                      ; expect: "a12"
probe repend [a] [1 + 1 'b]                 ; expect: [a 2 b]
probe repend/only [a] [1 + 1]               ; expect: [a [2]]
probe repend "x" ["y" 1 + 1]                ; expect: "xy2"

; join copies its first value, or makes a string of it; a block to add is evaluated
; first, as repend does
probe join "key" 1                          ; expect: "key1"
probe join [a] ['b 1 + 1]                   ; expect: [a b 2]
x: 5
probe join "s" [x "-" 1]                    ; expect: "s5-1"
probe join %dir/ [x %.txt]                  ; expect: %dir/5.txt
probe join [a] 'b                           ; expect: [a b]
probe join 'a "b"                           ; expect: "ab"
probe join 1 2                              ; expect: "12"
probe join %dir/ %file.txt                  ; expect: %dir/file.txt
probe join "a" ["b" 1]                      ; expect: "ab1"
b: [x]
probe join b 'y                             ; expect: [x y]
probe b                                     ; expect: [x]

; rejoin evaluates, then joins into the type of the first value
probe rejoin ["a" 1 'b]                     ; expect: "a1b"
probe rejoin [1 + 1 "x"]                    ; expect: "2x"
probe rejoin [<a> "b"]                      ; expect: <ab>
probe rejoin [[a] [b] 'c]                   ; expect: [a [b] c]
probe rejoin []                             ; expect: []
probe ajoin ["a" none 1 [b c]]              ; expect: "a1b c"

; take removes what it answers
s: [1 2 3 4 5]
probe take s                                ; expect: 1
probe take/last s                           ; expect: 5
probe take/part s 2                         ; expect: [2 3]
probe s                                     ; expect: [4]
probe take/part/last "abcd" 2               ; expect: "cd"
probe take []                               ; expect: none
probe take/last ""                          ; expect: none
b: [[1] 2]
probe same? first b take/deep copy b        ; expect: false

; extract, move, swap, alter
probe extract [a 1 b 2 c 3] 2               ; expect: [a b c]
probe extract/index [a 1 b 2 c 3] 2 2       ; expect: [1 2 3]
probe extract "abcdef" 3                    ; expect: "ad"
probe extract/into [a 1 b 2] 2 [x]          ; expect: [x a b]
b: [a b c d] move b 2 probe b               ; expect: [b c a d]
b: [a b c d] move/part b 1 2 probe b        ; expect: [c a b d]
b: [a b c d] move/to skip b 2 1 probe b     ; expect: [c a b d]
b: [a 1 b 2 c 3] move/skip b 1 2 probe b    ; expect: [b 2 a 1 c 3]
s: "abc" t: "xyz"
swap s t probe reduce [s t]                 ; expect: ["xbc" "ayz"]
b: [a b]
probe alter b 'c                            ; expect: true
probe alter b 'a                            ; expect: false
probe b                                     ; expect: [b c]

; positions
s: [1 2 3]
probe first+ s                              ; expect: 1
probe s                                     ; expect: [2 3]
probe last? [1]                             ; expect: true
probe last? [1 2]                           ; expect: false
s: "abcd"
probe offset? s skip s 3                    ; expect: 3
probe offset? skip s 3 s                    ; expect: -3
probe empty? next "a"                       ; expect: true
probe found? find [a b] 'b                  ; expect: true
probe found? find [a b] 'c                  ; expect: false

; array
probe array 3                               ; expect: [none none none]
probe array/initial 2 0                     ; expect: [0 0]
probe array [2 2]                           ; expect: [[none none] [none none]]
a: array/initial 2 ""
append first a "x"
probe a                                     ; expect: ["x" ""]
n: 0
probe array/initial 3 does [n: n + 1]       ; expect: [1 2 3]

; replace, once or everywhere, in texts, binaries and blocks
probe replace "a-b-c" "-" "+"               ; expect: "a+b-c"
probe replace/all "a-b-c" "-" "+"           ; expect: "a+b+c"
probe replace/all "aAa" "a" "x"             ; expect: "xxx"
probe replace/all/case "aAa" "a" "x"        ; expect: "xAx"
probe replace/all "a1b1" 1 "one"            ; expect: "aonebone"
probe replace/all "abc" charset "ac" "-"    ; expect: "-b-"
probe replace "abc" "" "x"                  ; expect: "abc"
probe replace/all [1 2 1 2] 1 'x            ; expect: [x 2 x 2]
probe replace [a b c] [b c] [x y z]         ; expect: [a x y z]
probe replace/all #{010201} #{01} #{FF}     ; expect: #{FF02FF}
s: next "xaa"
probe replace/all s "a" "bb"                ; expect: "bbbb"
probe head s                                ; expect: "xbbbb"

; collect-words
probe collect-words [a b: :c 'd 1 "e" a]    ; expect: [a b c d]
probe collect-words/set [a b: [c: d]]       ; expect: [b]
probe collect-words/deep/set [a b: [c: (d: 1)] e:]   ; expect: [b c d e]
probe collect-words/ignore [a b c] [b]      ; expect: [a c]

; a series argument of the wrong type is refused by name
probe get in disarm try [append 1 2] 'arg1
; expect: append expected series argument of type: block/object
