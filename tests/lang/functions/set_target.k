; set of a path or any other value set nothing and answered the value as if it had;
; it is an expect-arg error now. Words, blocks of words and objects are set as before.
m: [a [b 1]]
probe get in disarm try [set 'm/a/b 5] 'id  ; expect: expect-arg
probe m                                 ; expect: [a [b 1]]
probe get in disarm try [set 5 1] 'id   ; expect: expect-arg
probe set [x y] [1 2]                   ; expect: [1 2]
probe reduce [x y]                      ; expect: [1 2]
probe set 'z 3                          ; expect: 3
o: make object! [q: 1]
set o 9
probe o/q                               ; expect: 9
