; foreach over every series type, with one word and with a block of words.
foreach x [1 2 3] [prin x] print ""          ; expect: 123
probe foreach x [1 2 3] [x * 10]              ; expect: 30
probe foreach x [] [x]                        ; expect: none
probe foreach x none [x]                      ; expect: none
probe foreach x 12 [x]                        ; expect: none
foreach x next [1 2 3] [prin x] print ""     ; expect: 23
foreach x first [(a b)] [prin x] print ""   ; expect: ab
foreach x 'a/b/c [prin x] print ""           ; expect: abc
; values come as they are: words unevaluated, blocks not spliced
foreach x [print [1 2]] [prin mold x] print ""   ; expect: print[1 2]

; a block of words takes the values in groups; past the tail the words are none
foreach [a b] [1 2 3] [prin mold reduce [a b]] print ""   ; expect: [1 2][3 none]
foreach [a b c] [1 2 3 4 5 6] [prin c] print ""   ; expect: 36
n: 0 foreach [] [1 2 3] [n: n + 1] print n   ; expect: 3

; strings give chars, binaries give integers; only complete groups run the body
foreach c "abc" [prin mold c] print ""       ; expect: #"a"#"b"#"c"
n: 0 foreach [a b] "abc" [n: n + 1] print n  ; expect: 1
foreach [a b] "abcd" [prin b] print ""       ; expect: bd
foreach c %file [prin c] print ""            ; expect: file
foreach c <tag> [prin c] print ""            ; expect: tag
foreach b #{0102FF} [prin [b ""]] print ""   ; expect: 1 2 255

; break and results
probe foreach x [1 2 3] [if x = 2 [break] x]   ; expect: none
foreach x [1 2 3] [if x = 2 [break] prin x] print ""   ; expect: 1

; a body that empties its series ends the loop at once, reading nothing past the tail
data: [1 2 3 4]
foreach x data [prin x clear data] print ""   ; expect: 1
s: "abcd"
foreach c s [prin c clear s] print ""          ; expect: a

; the loop word is private to the loop
x: 'outer
foreach x [1 2] [x]
probe x                                       ; expect: outer
; nested loops over the same word name each see their own value
foreach x [1 2] [foreach x [a b] [prin x] prin x] print ""   ; expect: ab1ab2
