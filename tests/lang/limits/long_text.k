; Texts of ten million characters scan and evaluate whole; a word keeps its first
; 510 characters.
x: head insert/dup copy "" "x" 10000000
probe length? load rejoin [{"} x {"}]               ; expect: 10000000
probe length? form load x                            ; expect: 510
probe do rejoin ["length? {" x "}"]                  ; expect: 10000000
probe length? load rejoin ["[" x "]"]                ; expect: 1
lines: head insert/dup copy "" "1^/" 1000000
probe length? load lines                             ; expect: 1000000
