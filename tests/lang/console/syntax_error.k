; A syntax error in a console line is reported and the console reads on.
; no-script
; stdin: print 1
; stdin: x: #"ab" print 2
; stdin: print 3
; expect: >> 1
; expect: >> >> 3
; expect: >>
; expect stderr: ** Syntax error: invalid char! #"ab" (at line 1)
