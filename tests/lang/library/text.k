; The library's words for texts: forming and joining, character sets.

probe reform [1 + 1 "a" [b c]]              ; expect: "2 a b c"
probe reform 12                             ; expect: "12"
probe remold [1 + 1 "a"]                    ; expect: {[2 "a"]}
probe remold/only [1 + 1 'b]                ; expect: "2 b"
probe ajoin ["x" none 2 #"c"]               ; expect: "x2c"
probe rejoin [%dir/ "f" ".txt"]             ; expect: %dir/f.txt
probe rejoin [#{01} #{02}]                  ; expect: #{0102}

; charset: characters, codes, strings (below 128), binaries, bitsets and ranges
digits: charset [#"0" - #"9"]
probe parse "2024" [some digits]            ; expect: true
probe find "a-b" charset "-"                ; expect: "-b"
probe find "xyz" charset [#"a" - #"x"]      ; expect: "xyz"
probe find "XYZ" charset [#"a" - #"z"]      ; expect: none
probe find "a1" charset [a - c]             ; expect: "a1"
probe find "q0" charset #{30}               ; expect: "0"
probe find "q!" charset 33                  ; expect: "!"
probe find "ab" charset [#"b" digits]       ; expect: "b"
probe find "x7" charset [digits #"a"]       ; expect: "7"
probe find "^(E9)" charset ["^(E9)"]        ; expect: none
probe index? find "x^(E9)" charset #"^(E9)" ; expect: 2

; replace in a text, with values of other types formed first
probe replace/all "1 + 1" 1 "one"           ; expect: "one + one"
probe replace "path/to" #"/" " "            ; expect: "path to"
probe replace/all "aXbx" "x" "_"            ; expect: "a_b_"
probe replace/all/case "aXbx" "x" "_"       ; expect: "aXb_"
