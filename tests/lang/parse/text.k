; parse over text: literals, blanks, case, keywords, repetition, scans, captures and
; actions, then the classic tasks.
digit: charset ["0123456789"]
alpha: charset ["abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"]

; blanks are skipped before items, never after the last one; /all keeps them
probe parse "a b" ["a" "b"]                 ; expect: true
probe parse/all "a b" ["a" "b"]             ; expect: false
probe parse "a " ["a"]                      ; expect: false
probe parse "a " ["a" end]                  ; expect: true
probe parse " a^-^/b" [#"a" #"b"]           ; expect: true
probe parse "ABC" ["abc"]                   ; expect: true
probe parse/case "ABC" ["abc"]              ; expect: false
probe parse/case "ABC" ["AB" #"C"]          ; expect: true
probe parse "abc" ["ab" "" "c"]             ; expect: true
probe parse next "xab" ["ab"]               ; expect: true
probe parse #{414243} ["abc"]               ; expect: true
probe parse %a.txt [some alpha "." "txt"]   ; expect: true

; keywords are exact lower-case words
probe parse "ab" [2 skip]                   ; expect: true
probe parse "" [0 skip]                     ; expect: true
probe parse "" [end]                        ; expect: true
probe parse "a" [none "a" none]             ; expect: true
probe parse "aa" [Some "a"]                 ; expect: false

; repetition is greedy and never gives back
probe parse "aaa" [some "a"]                ; expect: true
probe parse "aaa" [some "a" "a"]            ; expect: false
probe parse "" [some "a"]                   ; expect: false
probe parse "" [any "a"]                    ; expect: true
probe parse "b" [opt "a" "b"]               ; expect: true
probe parse "" [any copy x skip]            ; expect: true
probe parse "ab" [some [opt "x"] "ab"]      ; expect: true
probe parse "aaa" [3 "a"]                   ; expect: true
probe parse "aa" [3 "a"]                    ; expect: false

; two counts are a range: at least the first, at most the second
probe parse "12345" [1 3 digit 2 digit]     ; expect: true
probe parse "1234567" [1 3 digit 2 digit]   ; expect: false
probe parse "aa" [2 3 "a"]                  ; expect: true
probe parse "a" [2 3 "a"]                   ; expect: false
probe parse "aaaa" [2 3 "a"]                ; expect: false
probe parse "" [0 2 digit]                  ; expect: true
probe parse "ab" [0 5 [opt "x"] "ab"]       ; expect: true

; alternatives backtrack to where they began
probe parse "abd" [["a" "b" "c"] | ["a" "b" "d"]]       ; expect: true
probe parse "aac" [some "a" "b" | some "a" "c"]         ; expect: true
probe parse "x" ["a" | "b" | "c"]                       ; expect: false
probe parse "ab" [not "b" skip "b"]                     ; expect: true
probe parse "ab" [and "a" 2 skip]                       ; expect: true
probe parse "ab" [not "a" 2 skip]                       ; expect: false

; to stops before the match, thru after it; the end is a candidate too
probe parse "abc123" [to digit copy d to end]           ; expect: true
probe d                                                 ; expect: "123"
probe parse "xxab yy" [thru ["ab" | "cd"] copy d to end] ; expect: true
probe d                                                 ; expect: "yy"
probe parse "abc" [to "c" "c"]                          ; expect: true
probe parse "abc" [thru "c"]                            ; expect: true
probe parse "abc" [to "x"]                              ; expect: false
probe parse "abc" [to end]                              ; expect: true
probe parse "ab,cd" [thru #"," copy d to end]           ; expect: true
probe d                                                 ; expect: "cd"

; copy, set-words, get-words and actions
probe parse "hello world" [copy w to " " copy v to end] ; expect: true
probe reduce [w v]                                      ; expect: ["hello" "world"]
probe parse "ab" [copy e "" 2 skip]                     ; expect: true
probe e                                                 ; expect: none
probe parse "abcdef" [2 skip p: to end]                 ; expect: true
probe p                                                 ; expect: "cdef"
probe parse "abcdef" [2 skip p: 2 skip :p copy x 2 skip to end] ; expect: true
probe x                                                 ; expect: "cd"
n: 0
probe parse "a1b22" [any [digit (n: n + 1) | skip]]     ; expect: true
probe n                                                 ; expect: 3
s: "a-b-c"
probe parse s [any [to "-" p: (remove p) :p] to end]    ; expect: true
probe s                                                 ; expect: "abc"

; classic tasks: a CSV line, e-mail-like text, the numbers in a text
csv: func [line /local out f] [
    out: copy []
    parse/all line [any [copy f to "," skip (append out any [f copy ""])] copy f to end (append out any [f copy ""])]
    out
]
probe csv "name,age,,city"                  ; expect: ["name" "age" "" "city"]
probe csv ""                                ; expect: [""]
word-char: union alpha union digit charset ["_-"]
email: [some word-char any ["." some word-char] "@" some word-char some ["." some word-char]]
probe parse/all "jo.smith@mail.example.org" email   ; expect: true
probe parse/all "jo@localhost" email                ; expect: false
probe parse/all "@example.org" email                ; expect: false
probe parse/all "jo@example..org" email             ; expect: false
numbers: copy []
parse "a12b 345 c6" [any [copy f some digit (append numbers f) | skip]]
probe numbers                               ; expect: ["12" "345" "6"]
