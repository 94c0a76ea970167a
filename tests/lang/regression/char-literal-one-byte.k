; A character literal holding more than one byte (#"é" is two bytes of UTF-8) kept its
; first byte and scanned the rest of the text from inside the literal. Such a literal is
; a syntax error now, raised where the literal is.
fault: func [text field] [get in disarm try [load text] field]
probe fault {x: #"ab" y: 1} 'type       ; expect: syntax
probe fault {x: #"ab" y: 1} 'id         ; expect: invalid
probe fault {#"a b"} 'arg2              ; expect: {char! #"a b"}
probe fault "#^"^(C3)^(A9)^"" 'arg3     ; expect: "at line 1"
probe fault {^/^/#"^(tab)x"} 'arg3      ; expect: "at line 3"
probe load {[#"a" #"^^(41)" #"^^"" #""]}  ; expect: [#"a" #"A" #"^"" #"^@"]
; Left open at the end of code it is an error too; a lenient reading keeps the character.
probe fault {#"a} 'id                   ; expect: invalid
probe first to block! {#"a}             ; expect: #"a"
print "after"                           ; expect: after
load {#"ab"}                            ; expect error: ** Syntax error: invalid char! #"ab" (at line 1)
