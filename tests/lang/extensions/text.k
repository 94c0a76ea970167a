; Character ranges, byte order marks, UTF validation and line ends.

probe ascii? "plain text"       ; expect: true
probe ascii? "caf^(C3)^(A9)"    ; expect: false
probe ascii? #{7F}              ; expect: true
probe ascii? #{80}              ; expect: false
probe ascii? #"a"               ; expect: true
probe ascii? 128                ; expect: false
probe latin1? "caf^(E9)"        ; expect: true
probe latin1? 255               ; expect: true
probe latin1? 256               ; expect: false
probe latin1? -1                ; expect: false

probe utf? #{EFBBBF68}          ; expect: 8
probe utf? #{FEFF0068}          ; expect: 16
probe utf? #{FFFE6800}          ; expect: -16
probe utf? #{0000FEFF}          ; expect: 32
probe utf? #{FFFE0000}          ; expect: -32
probe utf? "no mark"            ; expect: 0
probe utf? #{}                  ; expect: 0

; invalid-utf? answers the data at the first bad byte, or none
probe invalid-utf? "caf^(C3)^(A9)"              ; expect: none
probe invalid-utf? #{E282AC F09F9880}           ; expect: none
probe invalid-utf? #{61 C3}                     ; expect: #{C3}
probe invalid-utf? #{61 C328 62}                ; expect: #{C32862}
probe invalid-utf? #{C0AF}                      ; expect: #{C0AF}
probe invalid-utf? #{E080AF}                    ; expect: #{E080AF}
probe invalid-utf? #{EDA080}                    ; expect: #{EDA080}
probe invalid-utf? #{F4908080}                  ; expect: #{F4908080}
probe invalid-utf? #{FF}                        ; expect: #{FF}
probe index? invalid-utf? "ab^(80)c"            ; expect: 3
probe invalid-utf?/utf #{0068 D83D DE00} 16     ; expect: none
probe invalid-utf?/utf #{6800 3DD8 00DE} -16    ; expect: none
probe invalid-utf?/utf #{0068 DE00} 16          ; expect: #{DE00}
probe invalid-utf?/utf #{0068 00} 16            ; expect: #{00}
probe invalid-utf?/utf #{0001F600} 32           ; expect: none
probe invalid-utf?/utf #{00110000} 32           ; expect: #{00110000}
probe invalid-utf?/utf #{00F60100} -32          ; expect: none

; deline changes CR LF and lone CRs to LF in place; /lines splits
text: "one^M^/two^Mthree^/four"
deline text
probe text                      ; expect: {one
; expect: two
; expect: three
; expect: four}
probe deline/lines "a^M^/b^M^/^M^/c"    ; expect: ["a" "b" "" "c"]
probe deline/lines ""                   ; expect: []

; enline makes LF the host's line end, or the one given; a block becomes lines
probe enline "a^/b"                     ; expect: "a^/b"
probe enline/with "a^/b^M^/c" crlf      ; expect: "a^M^/b^M^/c"
probe enline ["x" 1]                    ; expect: "x^/1^/"
probe enline/with ["x" "y"] "|"         ; expect: "x|y|"
