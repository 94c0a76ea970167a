; unique and the set natives over blocks and bitsets; complement; charset.
probe unique [1 2 1 "a" "A"]            ; expect: [1 2 "a"]
probe unique [1 1.0 a A 'a a: #"a" #"A"]    ; expect: [1 a #"a" #"A"]
probe unique [[1 "a"] [1.0 "A"] [2]]    ; expect: [[1 "a"] [2]]
probe unique next [1 2 1 3]             ; expect: [2 1 3]
probe unique [1.2.3 1.2.3.0 1x2 1x2]    ; expect: [1.2.3 1.2.3.0 1x2]
probe unique [%a %A <a> "a"]            ; expect: [%a <a> "a"]
probe unique []                         ; expect: []
probe unique "aab"                      ; expect: "aab"
probe unique first [(1 1)]              ; expect: (1 1)
b: [1 1]
probe same? b unique b                  ; expect: false

probe union [1 2 2] [2 3]               ; expect: [1 2 3]
probe intersect [1 1 2] [1]             ; expect: [1 1]
probe exclude [1 1 2] [2]               ; expect: [1 1]
probe difference [1 2 2] [2 3]          ; expect: [1 3]
probe difference [1 1 2] [3 3]          ; expect: [1 2 3]
probe union next [1 2] [3]              ; expect: [1 2 3]
probe intersect [1 2] next [2 1]        ; expect: [1 2]
; Membership is the element match rule: chars and text ignore case, a word matches
; only words of its own type, and a datatype looked for matches the values of its type
; (in the block searched it is a plain value).
probe union [#"a" "x"] [#"A" "X"]       ; expect: [#"a" "x"]
probe union [a] ['a a: A]               ; expect: [a 'a a:]
probe union [1] [1.0 2.0]               ; expect: [1 2.0]
probe intersect reduce [integer! string!] [1 2]  ; expect: [integer!]
probe exclude reduce [integer! string!] [1 2]    ; expect: [string!]
probe intersect [1 2] reduce [integer!]         ; expect: []
probe union [1 "a"] reduce [string! decimal!]   ; expect: [1 "a" decimal!]
probe intersect [[1 2] [3]] [[1.0 2]]   ; expect: [[1 2]]
; Other pairings answer the first set.
probe union "ab" "bc"                   ; expect: "ab"
probe union first [(1)] [2]             ; expect: (1)
probe exclude [1] "a"                   ; expect: [1]

; Bitsets combine byte by byte; difference is exclude.
a: charset [#"a" #"b"]
b: charset [#"b" #"c"]
probe find "abc" union a b              ; expect: "abc"
probe find "xc" union a b               ; expect: "c"
probe find "abc" intersect a b          ; expect: "bc"
probe find/last "abc" exclude a b       ; expect: "abc"
probe find "bc" exclude a b             ; expect: none
probe find "bc" difference a b          ; expect: none
probe find "xyb" complement a           ; expect: "xyb"
probe find "ab" complement a            ; expect: none
probe index? find "^(FF)" complement a  ; expect: 1

probe complement 0                      ; expect: -1
probe complement 5                      ; expect: -6
probe complement true                   ; expect: false
probe complement false                  ; expect: true
probe complement "abc"                  ; expect: "abc"
probe complement 1.5                    ; expect: 1.5

; charset: chars, strings from their position (codes below 128), binaries, bitsets.
c: charset [#"a" "xy" #{30} #"^(F0)"]
probe find "-b-c-x" c                   ; expect: "x"
probe find "-0" c                       ; expect: "0"
probe find "y" c                        ; expect: "y"
probe index? find "^(F0)" c             ; expect: 1
probe find "^(E9)" charset ["^(E9)"]    ; expect: none
probe find "xy" charset reduce [next "xy"]  ; expect: "y"
probe find "ab" charset reduce [charset [#"b"]]     ; expect: "b"
probe find "abc" charset 12             ; expect: none
