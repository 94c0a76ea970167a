; A NUL byte is a character inside strings and an error anywhere else in source text;
; it used to end the text silently, dropping everything after it.
nul: to string! #"^@"
probe get in disarm try [load rejoin ["1 " nul " 2"]] 'id        ; expect: invalid
probe get in disarm try [load rejoin ["[1 " nul "] 2"]] 'id      ; expect: invalid
probe get in disarm try [load rejoin ["abc" nul "def"]] 'id      ; expect: invalid
probe get in disarm try [do rejoin ["x: 1 " nul " print 2"]] 'id ; expect: invalid
s: load rejoin [{"a} nul {b"}]
probe length? s                                                  ; expect: 3
probe s = rejoin ["a" nul "b"]                                   ; expect: true
probe length? load rejoin ["{a" nul "b}"]                        ; expect: 3
probe second load rejoin [{"a^^} nul {" 2}]                      ; expect: 2
; Written to a file and loaded back, the string keeps its NUL and nothing is lost.
; temp-dir
save %nul.k reduce [rejoin ["x" nul "y"] 'after]
probe (load %nul.k) = reduce [rejoin ["x" nul "y"] 'after]      ; expect: true
write %raw.k rejoin ["print 1 " nul " print 2"]
probe get in disarm try [do %raw.k] 'id                          ; expect: invalid
