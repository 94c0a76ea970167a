; The console: prompt, results, error lines, break at the prompt, end of input.
; no-script
; stdin: 1 + 2
; stdin: none
; stdin: print "x"
; stdin: "abc"
; stdin:
; stdin: break
; stdin: [a b]
; stdin: undefined-thing
; stdin: f: func [a [integer!]] [a]
; stdin: f "s"
; stdin: g: func [] [undefined-in-body]
; stdin: g
; stdin: probe 1 + 1
;
; expect: >> == 3
; expect: >> >> x
; expect: >> == "abc"
; expect: >> >> >> == [a b]
; expect: >> >> == func [a [integer!]][a]
; expect: >> >> == func [][undefined-in-body]
; expect: >> >> 2
; expect: == 2
; expect: >>
; expect stderr: ** Script error: not-defined undefined-thing
; expect stderr: ** Script error: f expected a argument of type: integer
; expect stderr: ** Script error: not-defined undefined-in-body
