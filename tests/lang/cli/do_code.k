; --do evaluates its code; an error in it ends with status 1.
; no-script
; args: -q --do "print 1 + 2 1 / 0"
; expect: 3
; expect error: ** Script error: divide-by-zero
