; trim, uppercase, lowercase, split, entab and detab.
probe trim "  a  b  "             ; expect: "a  b"
probe trim "^-^/ a ^M^/"          ; expect: "a"
probe trim/head "  a  "           ; expect: "a  "
probe trim/tail "  a  "           ; expect: "  a"
probe trim/head/tail "  a  "      ; expect: "a"
probe trim/all " a b "            ; expect: "ab"
probe trim/all "^-a^/b c"         ; expect: "abc"
probe trim/lines " a^/ b "        ; expect: "a b"
probe trim/lines "a  ^-^/^/  b   c" ; expect: "a b c"
probe trim/with "a-b-c" "-"       ; expect: "abc"
probe trim/with "a-b_c" "-_"      ; expect: "abc"
probe trim/with "a-b c" #"-"      ; expect: "abc"
probe trim/auto "^/^/    a^/      b^/    c"    ; expect: "a^/  b^/c"
probe trim/auto "  a^/^-b^/ c"    ; expect: "a^/b^/c"
probe trim ""                     ; expect: ""
probe trim "   "                  ; expect: ""
s: "ab  cd  "
t: skip s 2
trim t
probe s                           ; expect: "abcd"
probe t                           ; expect: "cd"
probe trim %" a "                 ; expect: %" a "
probe trim [" a "]                ; expect: [" a "]

; case conversion makes a new string and leaves the argument alone
s: "abc"
probe uppercase s                 ; expect: "ABC"
probe s                           ; expect: "abc"
probe uppercase next "abc"        ; expect: "BC"
probe uppercase/part "abcdef" 2   ; expect: "ABcdef"
s: "abcdef"
probe uppercase/part s find s "d" ; expect: "ABCdef"
probe lowercase "AbC-1"           ; expect: "abc-1"
probe lowercase/part "ABCDEF" 3   ; expect: "abcDEF"
probe uppercase #"a"              ; expect: #"A"
probe lowercase #"Q"              ; expect: #"q"
probe uppercase #"1"              ; expect: #"1"
probe uppercase 'word             ; expect: word
probe uppercase %file             ; expect: %file
; only A-Z and a-z change case: the bytes around them and Latin-1 letters stay
probe uppercase "@az[`{"           ; expect: "@AZ[`{"
probe lowercase "@AZ[`{"           ; expect: "@az[`{"
probe to-binary uppercase "^(E9)"  ; expect: #{E9}
probe to-binary lowercase "^(C9)"  ; expect: #{C9}

; split cuts at every delimiter, keeping empty pieces
probe split "a,,b" #","           ; expect: ["a" "" "b"]
probe split "a b c" " "           ; expect: ["a" "b" "c"]
probe split "a,b," ","            ; expect: ["a" "b" ""]
probe split "a b" ""              ; expect: ["a" "b"]
probe split "abc" #","            ; expect: ["abc"]
probe split "" #","               ; expect: [""]
probe split next "a,b" #","       ; expect: ["" "b"]
probe split [a b] #","            ; expect: []
probe split "x1y2z" digit         ; expect: ["x" "y" "z"]

; tabs and spaces
probe detab "a^-b"                ; expect: "a   b"
probe detab "^-x^/ab^-y"          ; expect: "    x^/ab  y"
probe detab/size "^-x" 2          ; expect: "  x"
probe entab "        x^/    y"    ; expect: "^-^-x^/^-y"
probe entab "      x"             ; expect: "^-  x"
probe entab "a    b"              ; expect: "a    b"
probe entab/size "    x" 2        ; expect: "^-^-x"
s: "a^-b"
detab s
probe s                           ; expect: "a   b"

; What help says of detab and entab matches what they do.
print first third :detab   ; expect: Turns every tab into spaces up to the next tab stop, in place, and returns the string.
print first third :entab   ; expect: Turns the leading spaces of each line into tabs, in place, and returns the string.
