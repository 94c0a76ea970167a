; A binary molded in each binary-base loads back as the same bytes: 2#{...} and 16#{...}
; read as binaries, not as the number 2 or 16 followed by a binary.
bytes: #{}
repeat i 256 [append bytes to-char i - 1]
foreach base [2 16 64] [
    system/options/binary-base: base
    probe reduce [base  (load mold bytes) = bytes  (load mold #{}) = #{}]
]
; expect: [2 true true]
; expect: [16 true true]
; expect: [64 true true]
system/options/binary-base: 16
probe load "[2#{01000001 01000010} 16#{4142} 64#{QUI=} 2 #{41} 16 12 2]"  ; expect: [#{4142} #{4142} #{4142} 2 #{41} 16 12 2]
; bits past the last whole byte are dropped, as debase drops them; other characters skip
probe load "2#{1111111101}"             ; expect: #{FF}
probe load "2#{0000 0001 x}"            ; expect: #{01}
load "2#{0110"                          ; expect error: ** Syntax error: missing "}" (opened at line 1)
