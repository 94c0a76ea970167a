; Binding words and reading and writing variables.
o: make object! [a: 1]
w: in o 'a
probe get w                             ; expect: 1
missing: in o 'nothing-here
probe type? missing                     ; expect: word!
probe get missing                       ; expect: none
probe get in disarm try [do reduce [missing]] 'id       ; expect: no-value
probe in 5 'a                           ; expect: none

probe use [x] [x: 5 x]                  ; expect: 5
probe value? 'x                         ; expect: false

set [a b c] [1 2]
probe reduce [a b c]                    ; expect: [1 2 none]
set [a b] 7
probe reduce [a b]                      ; expect: [7 7]
probe value? 'never-defined-anywhere    ; expect: false
defined: 1
unset 'defined
probe value? 'defined                   ; expect: false

outer: make object! [v: 10]
code: [v + 1]
bind code in outer 'self
probe do code                           ; expect: 11
; bind binds even words the object lacks: they resolve through its parents
k: 100
code2: [k + v]
bind code2 in outer 'self
probe do code2                          ; expect: 110
; a word is answered bound to the target, whether or not the target has the name
w: bind 'v outer
probe get w                             ; expect: 10
probe get bind 'k outer                 ; expect: 100
probe get bind to-set-word "v" in outer 'self  ; expect: 10
probe bound? 'x                         ; expect: true
probe unbind [a]                        ; expect: [a]
probe alias 'a "b"                      ; expect: a
; use binds its body in place; a body that a use is still evaluating (a recursive
; function holding the use) is copied for the inner activation, so the outer one keeps
; its words.
b: [y]
use [y] b
set first b 7
probe get first b                       ; expect: 7
probe value? 'y                         ; expect: false
f: func [n] [use [x] [x: n if n > 0 [f n - 1] prin [x ""]]]
f 2 print ""                            ; expect: 0 1 2
