; A syntax error in --do code runs none of it and ends with status 1.
; no-script
; args: --do "print 1 print [2"
; expect error: ** Syntax error: missing "]" (opened at line 1)
