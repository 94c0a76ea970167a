; insert, append and change: what each value contributes, /part, /only, /dup, and
; the positions they answer.
probe insert [1 2] [a b]          ; expect: [1 2]
probe head insert [1 2] [a b]     ; expect: [a b 1 2]
probe head insert/only [1 2] [a b]        ; expect: [[a b] 1 2]
probe head insert [1 2] first [(p q)]     ; expect: [(p q) 1 2]
probe head insert [1 2] first [a/b] ; expect: [a/b 1 2]
probe head insert next [1 2] next [a b]   ; expect: [1 b 2]
probe head insert tail [1] 2      ; expect: [1 2]
probe head insert/dup [1] [a b] 2 ; expect: [a b a b 1]
probe head insert/dup [1] 'x 0    ; expect: [1]
probe insert/dup [1] 'x -1        ; expect: [1]
probe head insert/part [1] [a b c] 2      ; expect: [a b 1]
v: [a b c d]
probe head insert/part [1] v skip v 3     ; expect: [a b c 1]
probe head insert/part/dup [1] [a b c] 1 3  ; expect: [a a a 1]
probe head insert first [(x)] 'y  ; expect: (y x)
probe insert first [a/b] 'c       ; expect: a/b
probe insert 5 6                  ; expect: 5

; text takes the form of the value; a block's values are joined without spaces
probe insert "abc" "xy"           ; expect: "abc"
probe head insert "abc" [1 2]     ; expect: "12abc"
probe head insert "abc" 12        ; expect: "12abc"
probe head insert/dup "abc" "x" 3 ; expect: "xxxabc"
probe head insert/dup "abc" #"-" 2        ; expect: "--abc"
probe head insert next "ac" #"b"  ; expect: "abc"
probe head insert/part "abc" "xyz" 2      ; expect: "xyabc"
probe head insert/part "abc" 12345 3      ; expect: "123abc"
probe head insert %file "dir/"    ; expect: %dir/file
probe head insert "" [a [b c] "d"]        ; expect: "ab cd"

; binaries take bytes
probe head insert #{0102} "AB"    ; expect: #{41420102}
probe head insert #{} 258         ; expect: #{323538}
probe head insert #{01} #"A"      ; expect: #{4101}
probe head insert #{01} next #{0A0B}      ; expect: #{0B01}
probe head insert/dup #{} #{FF} 3 ; expect: #{FFFFFF}

; a series inserted into itself goes in as it was
s: "abc"
insert s s
probe s                           ; expect: "abcabc"
b: [1 2]
insert b b
probe b                           ; expect: [1 2 1 2]
insert/dup tail b b 2
probe b                           ; expect: [1 2 1 2 1 2 1 2 1 2 1 2]

; append adds at the tail and answers the series where it was (the boot scripts
; replace the native: its own quirks are checked in the unit tests)
s: next "abc"
probe append s "de"               ; expect: "bcde"
probe head s                      ; expect: "abcde"
probe append "x" 5                ; expect: "x5"
probe append [1] [2 3]            ; expect: [1 2 3]
probe append [1] first [(2 3)]    ; expect: [1 (2 3)]
probe append #{01} "A"            ; expect: #{0141}
a: copy ""
loop 1000 [append a "xy"]
probe length? a                   ; expect: 2000
a: copy []
repeat i 1000 [append a i]
probe last a                      ; expect: 1000

; change overwrites from the position
probe change [1 2 3] 'x           ; expect: [2 3]
probe head change [1 2 3] 'x      ; expect: [x 2 3]
probe head change [1 2 3] [a b]   ; expect: [a b 2 3]
probe head change/only [1 2 3] [a b]      ; expect: [[a b] 2 3]
probe head change/part [1 2 3] [a b] 2    ; expect: [a b 3]
probe head change/part [1 2 3] [] 2       ; expect: [3]
probe head change/dup [1 2 3 4] 'x 3      ; expect: [x x x 4]
probe head change/dup [1 2] [x y] 2       ; expect: [x y x y]
probe head change/dup [1 2] 'x 0  ; expect: [1 2]
probe head change tail [1] 2      ; expect: [1 2]
b: [1 2 3 4 5]
probe head change/part next b 'x skip b 4 ; expect: [1 x 5]
probe head change "abcdef" "XY"   ; expect: "XYcdef"
probe change "abcdef" "XY"        ; expect: "cdef"
probe head change/part "abcdef" "X" 3     ; expect: "Xdef"
probe head change/part "abcdef" "XYZ" 1   ; expect: "XYZbcdef"
probe head change "ab" "wxyz"     ; expect: "wxyz"
probe head change "abc" [1 2]     ; expect: "12c"
probe head change "abc" 7         ; expect: "7bc"
probe change "abc" []             ; expect: "abc"
probe head change/part "abcdef" [] 2      ; expect: "cdef"
probe head change/dup "abc" "x" 3 ; expect: "xbc"
s: "abcdef"
probe head change/part s "-" find s "e"   ; expect: "-ef"
probe head change #{010203} #{FFFF}       ; expect: #{FFFF03}
probe head change/part #{010203} "A" 3    ; expect: #{41}
probe change 5 6                  ; expect: 5

; cells keep their new-line flags through insert, append and change
lines: func [v /local s p] [s: mold v p: s while [p: find p newline] [p: change p "|"] print trim/lines s]
nl: [a
b]
lines nl                          ; expect: [a | b|]
lines head insert [x] nl          ; expect: [a | b x|]
lines append [x] nl               ; expect: [x a | b|]
lines head change [x y] nl        ; expect: [a | b y|]
lines head insert/only [x] nl     ; expect: [[a | b| ] x]
