; Output that cannot be written (here to a full device) is an error, not lost in
; silence: try catches it, and uncaught it ends the run with status 1.
; stdout-full
r: get in disarm try [print "lost"] 'id
if r = 'cannot-write [print "reported"]    ; expect error: ** Script error: cannot-write standard output
