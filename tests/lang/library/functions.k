; The library's function and object makers, and the words that go with them.

; functions made by the library see the caller's words, never the maker's own
spec: "outer spec"
body: "outer body"
locals: "outer locals"
f: func [a] [reduce [a spec body]]
probe f 1                                   ; expect: [1 "outer spec" "outer body"]
probe do does [body]                        ; expect: "outer body"
h: has [x] [x: 5 reduce [x locals]]
probe h                                     ; expect: [5 "outer locals"]
probe first :h                              ; expect: [/local x]
g: function [a] [b] [b: a * 2]
probe g 4                                   ; expect: 8
probe first :g                              ; expect: [a /local b]

; funct makes the body's set-words local, except arguments and /extern words
total: 0
double: funct [n] [total: n * 2]
probe double 3                              ; expect: 6
probe total                                 ; expect: 0
probe first :double                         ; expect: [n /local total]
keep-it: funct/extern [] [shared: 7 mine: 1] [shared]
keep-it
probe shared                                ; expect: 7
probe value? 'mine                          ; expect: false
o: context [n: 10]
plus-n: funct/with [x] [x + n] o
probe plus-n 1                              ; expect: 11

; a closure's words live on after the call; a function's frame is put back
c: closure [x] [does [x]]
one: c 1
two: c 2
probe reduce [one two]                      ; expect: [1 2]
fc: func [x] [does [x]]
one: fc 1
probe one                                   ; expect: none
count: closure [/local n] [n: 0 does [n: n + 1]]
tick: count
tick tick
probe tick                                  ; expect: 3
r: closure [a /twice b] [either twice [a + b] [a]]
probe r/twice 1 2                           ; expect: 3
probe r 5                                   ; expect: 5
early: closure [x] [if x > 1 [return "big"] "small"]
probe early 2                               ; expect: "big"
probe closure? :c                           ; expect: true
probe closure? :print                       ; expect: false
tf: to-function [[a] [a * 3]]
probe tf 2                                  ; expect: 6
probe same? :tf to-function :tf             ; expect: true
tc: to-closure [[a] [does [a]]]
one: tc 1
two: tc 2
probe reduce [one two]                      ; expect: [1 2]

; context, resolve
o: context [a: 1 b: a + 1]
probe o/b                                   ; expect: 2
t: context [a: none b: 2]
resolve t context [a: 1 b: 3 c: 4]
probe reduce [t/a t/b]                      ; expect: [1 2]
resolve/all t context [b: 3]
probe t/b                                   ; expect: 3
resolve/all/only t context [a: 9 b: 9] [b]
probe reduce [t/a t/b]                      ; expect: [1 9]

; probe, ?? and quote answer what they were given
probe probe [1 + 1]                         ; expect: [1 + 1]
                                            ; expect: [1 + 1]
x: 5
?? x                                        ; expect: x: 5
probe ?? "s"                                ; expect: "s"
                                            ; expect: "s"
probe quote (1 + 2)                         ; expect: (1 + 2)
probe quote x                               ; expect: x

; the library's function makers describe themselves for help
print first first :func                     ; expect: Makes a function from a spec block and a body block.
print second find first :funct /with        ; expect: Binds the body to an object first

; a spec that starts with [throw] lets a return or exit in the blocks the function
; evaluates leave the function that wrote them
twice: func [[throw] code [block!]] [do code do code]
f: func [] [twice [return 1] 2]
probe f                                     ; expect: 1
f: func [] [twice [exit] 2]
probe f                                     ; expect: none
plain: func [code [block!]] [do code do code]
f: func [] [plain [return 1] 2]
probe f                                     ; expect: 2
