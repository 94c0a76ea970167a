; remove, clear, copy, reverse, new-line and new-line?.
probe remove "abc"                ; expect: "bc"
probe remove next "abc"           ; expect: "c"
probe head remove next "abc"      ; expect: "ac"
probe remove/part "abcdef" 2      ; expect: "cdef"
probe remove/part "abc" 10        ; expect: ""
probe remove/part "abc" -1        ; expect: "abc"
s: "abcdef"
probe remove/part s find s "d"    ; expect: "def"
s: "abcdef"
probe head remove/part at s 4 s   ; expect: "abcdef"
probe remove []                   ; expect: []
probe remove tail [1 2]           ; expect: []
probe remove #{010203}            ; expect: #{0203}
probe remove/part [a b c] 2       ; expect: [c]
probe remove first [(a b)]        ; expect: (b)
probe remove 5                    ; expect: 5

probe clear next "abc"            ; expect: ""
s: "abcdef"
t: skip s 3
clear t
probe s                           ; expect: "abc"
probe t                           ; expect: ""
clear s
probe head clear t                ; expect: ""
b: [1 2 3]
clear next b
probe b                           ; expect: [1]
probe clear #{0102}               ; expect: #{}
probe clear 5                     ; expect: 5

; copy makes a new series from the position
s: "abcdef"
c: copy s
append c "!"
probe s                           ; expect: "abcdef"
probe copy next s                 ; expect: "bcdef"
probe index? copy next s          ; expect: 1
probe copy/part s 2               ; expect: "ab"
probe copy/part s 0               ; expect: ""
probe copy/part s 100             ; expect: "abcdef"
probe copy/part at s 4 -2         ; expect: "bc"
probe copy/part at s 4 -10        ; expect: "abc"
probe copy/part s find s "d"      ; expect: "abc"
probe copy/part at s 5 at s 2     ; expect: "bcd"
probe copy/part s "xyz"           ; expect: "abc"
probe copy tail s                 ; expect: ""
probe copy #{0102}                ; expect: #{0102}
probe copy %a/b                   ; expect: %a/b
probe copy first [(a b)]          ; expect: (a b)
probe copy/part next [a b c d] 2  ; expect: [b c]
probe copy 5                      ; expect: 5
probe copy none                   ; expect: none

; /deep copies every series inside, to any depth
b: [1 [2 [3 "x"]]]
c: copy b
d: copy/deep b
append c/2 'p
append d/2/2 'q
append d/2/2/2 "y"
probe b                           ; expect: [1 [2 [3 "x"] p]]
probe d                           ; expect: [1 [2 [3 "xy" q]]]
probe same? b/2 c/2               ; expect: true
probe same? b/2 d/2               ; expect: false
probe copy/deep [[1 [2]]]         ; expect: [[1 [2]]]
probe copy/deep/part [[a] [b] [c]] 2 ; expect: [[a] [b]]

; a block inside itself becomes the copy inside the copy
b: [x]
insert/only tail b b
c: copy/deep b
probe length? c                   ; expect: 2
probe same? c second c            ; expect: true
probe same? b second c            ; expect: false

; new-line flags travel with the cells into the copy
lines: func [v /local s p] [s: mold v p: s while [p: find p newline] [p: change p "|"] print trim/lines s]
nl: [a
b [c
d]]
lines copy nl                     ; expect: [a | b [c | d| ]|]
lines copy/deep nl                ; expect: [a | b [c | d| ]|]
lines copy/part nl 2              ; expect: [a | b|]

; an object's copy is its own self; a deep copy maps the object to its copy
e: disarm try [first []]
set in e 'self e
set in e 'near reduce [e "text"]
c: copy e
probe same? c e                   ; expect: false
probe same? get in c 'self c      ; expect: true
probe get in c 'id                ; expect: past-end
probe same? get in c 'near get in e 'near  ; expect: true
d: copy/deep e
probe same? get in d 'self d      ; expect: true
probe same? first get in d 'near d         ; expect: true
probe same? get in d 'near get in e 'near  ; expect: false
probe second get in d 'near       ; expect: "text"
set in e 'code 0
probe get in c 'code              ; expect: 315

o: make object! [a: 1 b: [x] me: none]
o/me: o
c: copy o
probe same? c/self c              ; expect: true
probe same? c/me o                ; expect: true
probe same? c/b o/b               ; expect: true
d: copy/deep o
probe same? d/self d              ; expect: true
probe same? d/me d                ; expect: true
probe same? d/b o/b               ; expect: false
probe d/b                         ; expect: [x]
probe first d                     ; expect: [self a b me]
probe length? d                   ; expect: 4

; reverse turns the elements from the position around, in place
probe reverse [1 2 3]             ; expect: [3 2 1]
probe head reverse next [1 2 3]   ; expect: [1 3 2]
probe reverse "abc"               ; expect: "cba"
probe reverse #{010203}           ; expect: #{030201}
probe reverse/part "abcdef" 3     ; expect: "cbadef"
probe reverse/part "abc" 10       ; expect: "cba"
probe reverse/part "abc" -1       ; expect: "abc"
s: "abcdef"
probe reverse/part s at s 4       ; expect: "cbadef"
probe reverse 1x2                 ; expect: 2x1
probe reverse 5                   ; expect: 5
lines reverse [a
b]                                ; expect: [| b a|]

probe new-line [a b] true         ; expect: [a b]
probe new-line? [a]               ; expect: false
