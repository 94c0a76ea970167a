; The console as a user meets it in a terminal. Typed UTF-8 comes back as typed, even
; where the user's locale is not UTF-8.
; terminal
; no-script
; keys: print "h\xc3\xa9llo \xe6\x97\xa5\xe6\x9c\xac"\r
; expect screen: héllo 日本
; Ctrl-C stops a running loop and the console reads on.
; keys: forever [1]\r
; keys: \x03
; expect screen: ** Interrupted
; keys: print 5\r
; expect screen: 5
; Ctrl-D at a continuation prompt abandons the input, not the console.
; keys: x: [\r
; keys: \x04
; keys: print 6\r
; expect screen: 6
; Ctrl-C at a continuation prompt abandons the input too.
; keys: y: [1\r
; keys: \x03
; keys: print 7\r
; expect screen: 7
; Ctrl-D at an empty prompt ends the console with status 0.
; keys: \x04
; A new console has the last one's lines in its history: up is print 7 again.
; session
; keys: \x1b[A\r
; keys: \x04
; expect screen: >> print 7
; expect screen: 7
