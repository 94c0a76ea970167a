; env: K2_LOOP_LIMIT=-1
; A negative cap allows no round at all.
probe loop 3 [1]                             ; expect: none
probe forever [print "never"]                ; expect: none
probe repeat i 3 [i]                         ; expect: none
probe foreach x [1 2] [x]                    ; expect: none
probe remove-each x [1 2] [x = 1]            ; expect: [2]
