; catch and throw, and both crossing try in either direction.
probe catch [throw 5 print "not reached"]   ; expect: 5
probe catch [1 + 1]                          ; expect: 2
probe catch [try [throw 7] 8]                ; expect: 7
; after a throw crossed a try, errors still reach the right catch point
probe type? try [1 / 0]                      ; expect: error!
probe type? try [catch [1 / 0]]              ; expect: error!
; after an error crossed a catch, throws still reach the right catch
probe catch [throw 9]                        ; expect: 9
probe catch [catch [throw 1] throw 2]        ; expect: 2
; break inside try inside a loop ends the loop
probe loop 3 [try [break] 10]                ; expect: none
throw 3                                      ; expect error: ** Script error: no-catch
