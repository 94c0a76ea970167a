; Nesting far beyond reason never overflows the host stack. Where an error is allowed
; it is "stack-overflow", which try catches; the scanner and mold, which raise nothing,
; cut the nesting instead.
; A million opening brackets: read leniently, the scanner keeps a couple of thousand
; levels; read as code, the nesting is an error.
b: to block! head insert/dup copy "" "[" 1000000
n: 0 while [all [block? b not empty? b]] [n: n + 1 b: first b]
probe all [n > 1000 n < 1000000]                          ; expect: true
probe length? to block! head insert/dup copy "" "(" 1000000    ; expect: 1
text: rejoin [head insert/dup copy "" "[" 1000000 head insert/dup copy "" "]" 1000000]
probe get in disarm try [load text] 'id                   ; expect: stack-overflow
; Data nested a million deep, built at run time.
deep: copy [] loop 1000000 [deep: reduce [deep]]
probe (length? mold deep) < 100000                        ; expect: true
probe get in disarm try [parse [] deep] 'id               ; expect: stack-overflow
probe get in disarm try [bind deep make object! [x: 1]] 'id   ; expect: stack-overflow
; Rules that call themselves without consuming input.
rule: [rule]
probe get in disarm try [parse "a" rule] 'id              ; expect: stack-overflow
rule: ["a" rule | end]
probe parse head insert/dup copy "" "a" 10000 rule        ; expect: true
; Everything still works after the errors.
f: func [n] [either n = 0 [0] [1 + f n - 1]]
print f 1000                                              ; expect: 1000
