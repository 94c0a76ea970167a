; A call that meets the end of its block before an argument raises no-arg, naming the
; function and the argument, unless that argument's types admit unset!.
f: func [a b] [b]
e: disarm try [f 1]
probe reduce [e/code e/id e/arg1 e/arg2 e/arg3]   ; expect: [302 no-arg "no-arg" "f" "b"]
; Each line: a call cut short, and the function and argument it names (none: it ran).
missing: func [code /local e] [
    e: try code
    either error? :e [e: disarm e reduce [e/id e/arg2 e/arg3]] ['ran]
]
probe missing [append [1]]                          ; expect: [no-arg "append" "value"]
probe missing [lit: func ['w] [w] lit]              ; expect: [no-arg "lit" "w"]
probe missing [get-arg: func [:p] [p] get-arg]      ; expect: [no-arg "get-arg" "p"]
probe missing [r: func [/opt x] [x] r/opt]          ; expect: [no-arg "r" "x"]
probe missing [r /opt]                              ; expect: [no-arg "r" "x"]
probe missing [copy/part "abc"]                     ; expect: [no-arg "copy" "range"]
probe missing [print]                               ; expect: [no-arg "print" "value"]
probe missing [do :f 1]                             ; expect: [no-arg "f" "b"]
probe missing [g: func [a [integer! unset!]] [] g]  ; expect: ran
probe missing [g: func ['a [any-type!]] [] g]       ; expect: ran
probe missing [ret: func [] [return] ret]           ; expect: ran
probe missing [loop 1 [break/return]]               ; expect: ran
; An argument that is there but evaluates to unset is not missing.
nothing: does []
probe missing [probe nothing]                       ; expect: unset
; expect: ran
; A native is judged by its typed spec even when its record carries the bare names.
help: native ['word]
help
; expect: KELPO 2 clone -- help
; expect:   help word        show information about a word
; expect:   help             this message
; expect:   Type  help print  to try it.
