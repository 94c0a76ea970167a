; Conversions to and between the string types and binary!, to-hex, as-string and
; as-binary.
fault: func [code /local e] [e: disarm try code reduce [e/id e/arg1]]

; string!: a binary gives its bytes, other values their form text
probe to string! #{616263}              ; expect: "abc"
probe make string! skip #{616263} 1     ; expect: "bc"
probe to string! 42                     ; expect: "42"
probe to string! [1 "a" b]              ; expect: "1 a b"
probe to string! #"x"                   ; expect: "x"
probe to string! %a/b                   ; expect: "a/b"
probe to string! #abc                   ; expect: "abc"
probe to string! 'word                  ; expect: "word"
probe to string! 1.5                    ; expect: "1.5"
s: "abc"
probe same? s to string! s              ; expect: true
probe same? s make string! s            ; expect: false
probe make string! 42                   ; expect: ""
probe make string! next "xyz"           ; expect: "yz"

; the other string types
probe to file! "a b"                    ; expect: %"a b"
probe to file! next "%ab"               ; expect: %ab
probe make file! 'name                  ; expect: %name
probe to url! "http://x.y"              ; expect: http://x.y
probe to email! "a@b.c"                 ; expect: a@b.c
probe to issue! "abc"                   ; expect: #abc
probe to tag! "a"                       ; expect: <a>
probe to tag! 5                         ; expect: <5>
u: http://a.b
probe same? u to url! u                 ; expect: true
t: <x>
probe same? t to tag! t                 ; expect: false
probe reduce [to-file "f" to-url "u:v" to-email "e@f" to-tag "t" to-issue 12] ; expect: [%f #[url! "u:v"] e@f <t> #12]

; binary!
probe to binary! "abc"                  ; expect: #{616263}
probe to binary! next "abc"             ; expect: #{6263}
probe to binary! #"a"                   ; expect: #{61}
probe to binary! 1.2.3.4                ; expect: #{01020304}
probe to binary! 42                     ; expect: #{3432}
probe make binary! 10                   ; expect: #{}
b: #{00}
probe same? b to binary! b              ; expect: true
probe to-binary "A"                     ; expect: #{41}

; as-string and as-binary share the series, seen from its head; other values pass
x: #{616263}
s: as-string x
probe s                                 ; expect: "abc"
append s "d"
probe x                                 ; expect: #{61626364}
probe as-string skip #{616263} 1        ; expect: "abc"
z: next "xyz"
append as-binary z #{21}
probe reduce [z as-binary z]            ; expect: ["yz!" #{78797A21}]
print as-string copy #{6869}           ; expect: hi
y: "hi"
probe as-binary y                       ; expect: #{6869}
append as-binary y #{21}
probe y                                 ; expect: "hi!"
probe as-string "same"                  ; expect: "same"
probe reduce [as-string 5 as-string %f.txt as-binary [a] as-binary #{01} as-binary %f] ; expect: [5 %f.txt [a] #{01} %f]

; to-hex: eight digits for every 32-bit number, sixteen beyond
probe to-hex 255                        ; expect: #000000FF
probe to-hex -1                         ; expect: #FFFFFFFF
probe to-hex #"A"                       ; expect: #00000041
probe to-hex 254.6                      ; expect: #000000FF
probe to-hex 4294967296                 ; expect: #0000000100000000
probe to-hex -4294967296                ; expect: #FFFFFFFF00000000
probe to-hex 1.2.255                    ; expect: #[0102FF]
probe third spec-of :to-hex             ; expect: [integer! decimal! char! tuple!]
probe fault [to-hex "ff"]               ; expect: [invalid-arg to-hex]
e: disarm try [to-hex 1e300]
probe reduce [e/id e/arg2]               ; expect: [out-of-range "to-hex"]
