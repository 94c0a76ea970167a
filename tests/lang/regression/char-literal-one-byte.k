; A character literal holding more than one byte (#"é" is two bytes of UTF-8) kept its
; first byte and scanned the rest of the text from inside the literal. Such a literal is
; a syntax error now, raised where the literal is.
fault: func [text field] [get in disarm try [load text] field]
probe fault {x: #"ab" y: 1} 'type       ; expect: syntax
probe fault {x: #"ab" y: 1} 'id         ; expect: invalid
probe fault {#"a b"} 'arg3              ; expect: {#"a b"}
probe fault "#^"^(C3)^(A9)^"" 'arg2     ; expect: "char!"
probe fault {#"^(tab)x"} 'arg2          ; expect: "char!"
probe load {[#"a" #"^^(41)" #"^^"" #""]}  ; expect: [#"a" #"A" #"^"" #"^@"]
probe load {#"a}                        ; expect: #"a"
print "after"                           ; expect: after
load {#"ab"}                            ; expect error: ** Script error: invalid char! #"ab"
