; Functions made through the library's function makers see the caller's words, never
; the maker's own arguments and locals.
spec: "global spec"
body: "global body"
f: func [] [reduce [spec body]]
probe f                                 ; expect: ["global spec" "global body"]
g: does [body]
probe g                                 ; expect: "global body"
; use binds a private copy: recursion keeps each activation's variables
r: func [n] [use [v] [v: n if n > 0 [r n - 1] print v]]
r 2                                     ; expect: 0
                                        ; expect: 1
                                        ; expect: 2
probe use [X] [x: 5 X]                  ; expect: 5
