; A stray closer is reported where it stands, before anything runs.
print "never printed"
x: (1 + 2))
print x
; expect error: ** Syntax error: unexpected ")" (at line 3 of stray_closer.k)
