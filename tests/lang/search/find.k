; find over text: plain, folded or exact, /part windows, /match, /tail, /last, /reverse.
probe find "abcabc" "bc"                ; expect: "bcabc"
probe index? find "abcabc" "bc"         ; expect: 2
probe index? find/tail "abcabc" "bc"    ; expect: 4
probe index? find/last "abcabc" "bc"    ; expect: 5
probe index? find/reverse tail "abcabc" "bc"    ; expect: 5
probe index? find/reverse/tail tail "abcabc" "bc"   ; expect: 7
probe index? find/reverse/last tail "abcabc" "bc"   ; expect: 2
probe find/reverse "abcabc" "bc"        ; expect: none
probe find/reverse at "abcabc" 3 "bc"   ; expect: none
probe find/match "abc" "ab"             ; expect: "c"
probe find/match "xabc" "ab"            ; expect: none
probe find/match "ab" "abc"             ; expect: none
probe find "ABC" "b"                    ; expect: "BC"
probe find/case "ABC" "b"               ; expect: none
probe find/case "aBc" "B"               ; expect: "Bc"
probe find "abc" #"C"                   ; expect: "c"
probe find/case "abc" #"C"              ; expect: none
probe find "a[b^(E9)" "A{B^(C9)"        ; expect: none
probe find "x@^(C9)" "x`^(C9)"          ; expect: none
probe find "a1b" 49                     ; expect: "1b"
probe find "a,b" 300                    ; expect: ",b"
probe find "a 2.5 b" 2.5                ; expect: "2.5 b"
probe find "say hello" 'hello           ; expect: "hello"
probe find "abc" ""                     ; expect: "abc"
probe find tail "abc" ""                ; expect: ""
probe find "" "a"                       ; expect: none
probe find "ab" "abc"                   ; expect: none
probe find next "abcabc" "a"            ; expect: "abc"
; Letters beyond ASCII are never folded.
probe find "caf^(E9)" "^(C9)"           ; expect: none

; /part: a count, a position in the same series, another series' remaining length.
s: "abcdef"
probe find/part s "d" 3                 ; expect: none
probe find/part s "c" 3                 ; expect: "cdef"
probe find/part s "cd" 3                ; expect: none
probe find/part s "d" at s 5            ; expect: "def"
probe find/part s "e" at s 5            ; expect: none
probe find/part s "c" "xyz"             ; expect: "cdef"
probe find/part s "d" next "xyz"        ; expect: none
probe find/part s "a" -2                ; expect: none
probe find/part s "f" none              ; expect: "f"
probe find/part/last s "b" 10           ; expect: "bcdef"

; Binaries are text: letters fold unless /case; an integer is one byte.
probe find #{010203} 2                  ; expect: #{0203}
probe find #{414243} #{62}              ; expect: #{4243}
probe find/case #{414243} #{62}         ; expect: none
probe find #{0102} #{}                  ; expect: #{0102}

; The other string types are searched like strings, and give their own type back.
probe find %dir/file.txt %.txt          ; expect: %.txt
probe find http://a.b/c "/c"            ; expect: #[url! "/c"]
probe index? find http://a.b/c "/c"     ; expect: 11
probe find <a href> "HREF"              ; expect: <href>
probe find #ab-cd "-"                   ; expect: #-cd
probe find me@here.net "@"              ; expect: #[email! "@here.net"]

; A bitset finds the first byte in it, /last the last; /match does not pin it.
probe find "abc" charset [#"c" #"b"]    ; expect: "bc"
probe find/last "abcb" charset [#"b"]   ; expect: "b"
probe find/tail "abc" charset [#"b"]    ; expect: "c"
probe find/match "abc" charset [#"c"]   ; expect: ""
probe find "ABC" charset [#"b"]         ; expect: none
probe find/reverse tail "abcb" charset [#"a" #"c"]  ; expect: "cb"

; Wildcards: * any run, ? one character; /with picks other characters.
probe find/any "abcde" "b*d"            ; expect: "bcde"
probe index? find/any/tail "abcde" "b*d"    ; expect: 5
probe find/any "abc" "a?c"              ; expect: "abc"
probe find/any "abc" "A?C"              ; expect: "abc"
probe find/any/case "abc" "A?C"         ; expect: none
probe find/any "abc" "?"                ; expect: "abc"
probe find/any "xaaab" "a*b"            ; expect: "aaab"
probe find/any/tail "abcbd" "b*"        ; expect: "cbd"
probe find/any/tail "abcbcd" "a*c"      ; expect: "bcd"
probe find/any "abc" "c**"              ; expect: "c"
probe find/any "abc" "c*?"              ; expect: none
probe find/any "abc" "x*"               ; expect: none
probe find/any "abc" ""                 ; expect: "abc"
probe find/any "ab*c" "b*"              ; expect: "b*c"
probe find/any/match "abc" "b*"         ; expect: none
probe find/any/match/tail "abc" "a*b"   ; expect: "c"
probe find/any/last "abab" "a?"         ; expect: "ab"
; the window limits where a match starts (its end included), not where it ends
probe find/any/part "abcdef" "c*f" 3    ; expect: "cdef"
probe find/any/part "abcdef" "d*f" 3    ; expect: "def"
probe find/any/part "abcdef" "e*f" 3    ; expect: none
probe find/with "abc" "a%c" "%"         ; expect: "abc"
probe find/with "abc" "a?c" "%"         ; expect: none
probe find/with "a?c" "a?c" "%"         ; expect: "a?c"
probe find/with "abcd" "a%_d" "%_"      ; expect: "abcd"
probe find/with "abc" "a*c" ""          ; expect: "abc"
probe find/with "abc" "a*c" none        ; expect: "abc"
probe find/any "a*c" #"*"               ; expect: "*c"

; Blocks: element by element, a block as the sequence of its elements.
probe find [a b c d] [b c]              ; expect: [b c d]
probe find/tail [a b c d] [b c]         ; expect: [d]
probe find/only [a [b c] d] [b c]       ; expect: none
probe find [a [b c] d] [[b c]]          ; expect: [[b c] d]
probe find [a (b) c] first [(b)]        ; expect: [(b) c]
probe find [a b c] []                   ; expect: [a b c]
probe find [a b] [a b c]                ; expect: none
probe find [1 "x" 2] string!            ; expect: ["x" 2]
probe find [1 2.0] decimal!             ; expect: [2.0]
probe find [integer! 1] integer!        ; expect: [1]
probe find reduce [1 integer!] datatype!    ; expect: [integer!]
probe find reduce [1 integer!] integer! ; expect: [1 integer!]
probe find [a b] 'B                     ; expect: [b]
probe find/case [a b] 'B                ; expect: none
probe find [a: b] 'a                    ; expect: none
probe find [b a:] first [a:]            ; expect: [a:]
probe find ["A"] "a"                    ; expect: ["A"]
probe find/case ["A"] "a"               ; expect: ["A"]
probe find [#"A"] #"a"                  ; expect: [#"A"]
probe find/case [#"A"] #"a"             ; expect: none
probe find [1 2 3] 2.0                  ; expect: [2 3]
probe find [x [1 "A"]] [[1.0 "a"]]      ; expect: [[1 "A"]]
probe find [%a.txt %b.txt] %B.TXT       ; expect: [%b.txt]
probe find/match [a b c] [a b]          ; expect: [c]
probe find/match [x a b] [a b]          ; expect: none
probe find/last [a b a c] 'a            ; expect: [a c]
probe find/part [a b c] 'c 2            ; expect: none
probe find/part [a b c] 'b 2            ; expect: [b c]
probe find/reverse tail [a b a c] 'a    ; expect: [a c]
probe find/reverse/last tail [a b a c] 'a   ; expect: [a b a c]
probe find/reverse tail [a b c d] [b c] ; expect: [b c d]
probe find/reverse/tail tail [a b c d] [b c]    ; expect: [d]
probe find first [(a b c)] 'b           ; expect: (b c)

; Anything else finds nothing.
probe find 123 1                        ; expect: none
probe find charset [#"a"] #"a"          ; expect: none
probe find first [a/b/c] 'b             ; expect: none
probe find none 1                       ; expect: none

; The found value shares the series: a change through it shows in the original.
s: "abc"
change find s "b" "X"
probe s                                 ; expect: "aXc"

; A position left past the tail by a change through another value finds nothing there.
s: "abcdef"
t: at s 5
clear s
probe find t "a"                        ; expect: none
probe find/reverse t "a"                ; expect: none
probe index? find t ""                  ; expect: 5
b: [1 2 3]
c: at b 3
clear b
probe find/reverse c 1                  ; expect: none
probe head sort c                       ; expect: []

; A refinement of find counts as given only when its flag is the logic true itself; /with
; alone is tested for truth. apply hands its values over as they are.
probe apply :find [[a b c b] b none none none none none none none none none 1]   ; expect: [b c b]
probe apply :find reduce [[a b c b] 'b none none none none none none none none none true]   ; expect: none
probe apply :find ["abc" "a?c" none none none none none 1 "*?"]   ; expect: "abc"
