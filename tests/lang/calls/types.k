; Argument type checks and their messages.
f: func [a [integer!]] [a]
probe f 1                       ; expect: 1
e: disarm try [f "x"]
probe e/id                      ; expect: expect-arg
probe e/arg1                    ; expect: f expected a argument of type: integer
n: func [a [number!]] [a]
probe e: get in disarm try [n "x"] 'arg1        ; expect: n expected a argument of type: integer
s: func [a [series!]] [a]
probe get in disarm try [s 1] 'arg1             ; expect: s expected a argument of type: block
probe s "text"                  ; expect: "text"
m: func [a [integer! string!] /r b [block!]] [a]
probe get in disarm try [m/r 1 2] 'arg1         ; expect: m expected b argument of type: block
probe get in disarm try [m] 'id                 ; expect: no-arg
any-f: func [a [any-type!]] [type? get 'a]
probe do [any-f]                ; expect: unset!
f "text"                        ; expect error: ** Script error: f expected a argument of type: integer
