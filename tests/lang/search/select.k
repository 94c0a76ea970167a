; select: the element after the match, with find's refinements up to /skip.
probe select [a 1 b 2] 'b               ; expect: 2
probe select [a 1 b] 'b                 ; expect: none
probe select [a 1 B 2] 'b               ; expect: 2
probe select/case [a 1 B 2] 'b          ; expect: none
probe select [a [x] b 2] 'a             ; expect: [x]
probe select [a b c d] [b c]            ; expect: d
probe select [1 "x" 2] string!          ; expect: 2
probe select/part [a 1 b 2] 'b 2        ; expect: none
probe select/part [a 1 b 2] 'b 3        ; expect: 2
probe select first [(a 1 b 2)] 'a       ; expect: 1
probe select "abc" "b"                  ; expect: #"c"
probe select "abc" "c"                  ; expect: none
probe select "aBc" #"b"                 ; expect: #"c"
probe select/case "aBc" #"b"            ; expect: none
probe select/any "abcde" "b*d"          ; expect: #"e"
; a trailing many wildcard matches the shortest run
probe select/with "abcde" "b%" "%"      ; expect: #"c"
probe select "abc" charset [#"a"]       ; expect: #"b"
; A binary gives the byte after the match as an integer.
probe select #{0102FF} #{02}            ; expect: 255
probe select #{0102} 2                  ; expect: none
; An object gives the field a word names, its case ignored.
o: make object! [x: 5 Y: "a"]
probe select o 'x                       ; expect: 5
probe select o 'y                       ; expect: "a"
probe select o 'z                       ; expect: none
probe select o "x"                      ; expect: none
; Other types give none.
probe select %a/b "a"                   ; expect: none
probe select 12 1                       ; expect: none
