; Chains the evaluator nests one host frame per value, far deeper than the stack holds:
; calls whose argument is a call, set-words, parens and paths, built in memory and
; written as source text. Each was a crash of the process; each is "stack-overflow".
calls: head insert/dup copy [1] 'negate 700000
probe get in disarm try [do calls] 'id                    ; expect: stack-overflow
probe get in disarm try [do mold/only calls] 'id          ; expect: stack-overflow
sets: head insert/dup copy [1] to set-word! 'a 2000000
probe get in disarm try [do sets] 'id                     ; expect: stack-overflow
probe get in disarm try [do head insert/dup copy "1" "a: " 2000000] 'id   ; expect: stack-overflow
parens: 1 loop 600000 [parens: to paren! reduce ['negate parens]]
probe get in disarm try [do parens] 'id                   ; expect: stack-overflow
o: make object! [f: func [x] [x]]
paths: head insert/dup copy [1] to path! 'o/f 500000
probe get in disarm try [do paths] 'id                    ; expect: stack-overflow
; Operators chain without nesting, and shallow chains still run.
probe do head insert/dup copy [1] [1 +] 2000000           ; expect: 2000001
probe do head insert/dup copy [1] 'negate 1001            ; expect: -1
probe do head insert/dup copy [1] [a:] 1000               ; expect: 1
