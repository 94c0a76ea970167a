; func, does and infix.
f: func [a b] [a + b]
probe f 1 2                             ; expect: 3
g: does [42]
probe g                                 ; expect: 42
probe mold :g                           ; expect: "func [][42]"
; functions learn the name they are first set to, for messages
h: func [x [integer!]] [x]
probe get in disarm try [h "s"] 'arg1   ; expect: h expected x argument of type: integer
