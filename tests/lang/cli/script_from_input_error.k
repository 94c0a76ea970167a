; A syntax error in a script read from standard input names it, and none of it runs.
; no-script
; args: -q -
; banner: no
; stdin: print "never printed"
; stdin: print (
; expect error: ** Syntax error: missing ")" (opened at line 2 of (standard input))
