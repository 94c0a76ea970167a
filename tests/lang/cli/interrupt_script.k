; Ctrl-C ends a running script with status 130, past any try that surrounds the work.
; terminal
; keys: \x03
; expect screen: working
; expect screen: ** Interrupted
; status: 130
print "working"
forever [try [wait 0.01]]
