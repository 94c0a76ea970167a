; try turns each raised id into an error! value; disarm shows its fields.
show: func [e] [e: disarm e reduce [e/code e/type e/id e/arg1 e/arg2 e/arg3]]
probe show try [1 / 0]                  ; expect: [400 math zero-divide none none none]
probe show try [no-such-word]           ; expect: [300 script no-value no-such-word none none]
probe show try [throw 1]                ; expect: [800 user no-catch "no-catch" "" ""]
f: func [a /r] [a]
probe show try [f/q 1]                  ; expect: [310 script no-refine f q none]
; a function's argument of the wrong type: the message is the first argument; no second
g: func [n [integer!]] [n]
e: disarm try [g "x"]
probe reduce [e/id  form e/arg1  e/arg2  e/arg3]   ; expect: [expect-arg "g expected n argument of type: integer" none none]
e: disarm try [1 / 0]
probe e/near                            ; expect: [1 / 0]
probe e/where                           ; expect: none
probe attempt [1 / 0]                   ; expect: none
probe attempt [1 + 1]                   ; expect: 2
probe try [1 + 1]                       ; expect: 2
probe get in disarm try [disarm 1] 'id  ; expect: expect-arg
probe get in disarm try [disarm 1] 'arg3 ; expect: [error!]
