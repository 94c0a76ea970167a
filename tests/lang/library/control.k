; The library's control words: loops, collecting, errors, and small helpers.

; for walks numbers and the positions of a series
for i 10 1 -4 [prin [i ""]] print ""        ; expect: 10 6 2
s: "abcd"
for p s 3 1 [prin first p] print ""         ; expect: abc
for p s tail s 2 [prin first p] print ""    ; expect: ac
for p tail s s -2 [prin index? p] print ""  ; expect: 531

; the words of a block that belong to no function are the caller's, even when they
; are named like the library function's own arguments and locals
value: 0 start: 0 end: 0
for i 1 3 1 [value: value + i start: i end: 1]
probe reduce [value start end]              ; expect: [6 3 1]
body: "b" output: "o"
probe collect [keep body keep output]       ; expect: ["b" "o"]
block: "outer"
probe rejoin [block 1]                      ; expect: "outer1"
probe reform [block]                        ; expect: "outer"
probe attempt [block]                       ; expect: "outer"
word: 1 data: [5]
probe map-each x data [x + word]            ; expect: [6]
series: 10
probe ++ series                             ; expect: 10
probe series                                ; expect: 11

; return, exit and break leave the library's loops as they leave the natives
f: func [] [forever [return 1] 0]
probe f                                     ; expect: 1
f: func [] [collect [keep 1 return 7] 0]
probe f                                     ; expect: 7
f: func [] [attempt [return 8] 0]
probe f                                     ; expect: 8
f: func [] [map-each x [1 2 3] [if x = 2 [return x]] 0]
probe f                                     ; expect: 2
f: func [] [for i 1 3 1 [exit] 0]
probe f                                     ; expect: none
probe map-each x [1 2 3] [if x = 2 [break] x]   ; expect: [1]
probe forever [break]                       ; expect: none

; a loop body shared by recursive calls keeps each call's loop word
walk: func [n] [map-each i [1 2] [if n > 0 [walk n - 1] n * 10 + i]]
probe walk 1                                ; expect: [11 12]

; map-each: values, groups of values, characters; block results add their values
probe map-each x [1 2 3] [x * 10]           ; expect: [10 20 30]
probe map-each [a b] [1 2 3 4 5] [reduce [b a]] ; expect: [2 1 4 3 none 5]
probe map-each c "ab" [uppercase c]         ; expect: [#"A" #"B"]
probe map-each x [1 2 3] [if odd? x [x]]    ; expect: [1 none 3]
probe map-each x [1 2] []                   ; expect: []

; collect and keep
probe collect [keep 1 keep [2 3]]           ; expect: [1 [2 3]]
probe collect [keep 1 keep collect [keep 2] keep 3]   ; expect: [1 [2] 3]
out: [a]
probe collect/into [keep 1] out             ; expect: [a 1]
rec: func [n] [collect [keep n if n > 0 [keep rec n - 1]]]
probe rec 2                                 ; expect: [2 [1 [0]]]

; attempt and the errors of the library
probe attempt [1 / 0]                       ; expect: none
probe attempt [1 + 1]                       ; expect: 2
probe error? attempt [try [1 / 0]]          ; expect: true
e: try [cause-error 'script 'invalid-arg 'foo]
probe get in disarm e 'arg1                 ; expect: "invalid-arg foo"
probe error? try [throw-error 'user 'oops [1 2]]    ; expect: true
probe error? catch [throw-on-error [1 / 0]] ; expect: true
probe catch [throw-on-error [1 + 1]]        ; expect: 2

; small helpers
n: 1
probe ++ n                                  ; expect: 1
probe -- n                                  ; expect: 2
probe n                                     ; expect: 1
s: "ab"
++ s
probe s                                     ; expect: "b"
probe also 1 2                              ; expect: 1
d: none
probe default d 5                           ; expect: 5
probe default d 6                           ; expect: 5
probe reduce [true? 0 true? none true? false]   ; expect: [true false false]

; the boot list of components
probe component? 'demo                      ; expect: false
queue-boot 'demo [demo-ran: true]
probe component? 'demo                      ; expect: true
probe free-boot                             ; expect: [demo]
probe demo-ran                              ; expect: true
probe free-boot                             ; expect: []

; dispatch runs the block of what woke it until a block gives false
n: 0
dispatch [0.01 [n: n + 1 n < 3]]
probe n                                     ; expect: 3

; set-net keeps the network settings in the system object
set-net [me@here.com "mail.here.com" none "proxy.here" 8080 socks]
probe system/user/email                     ; expect: me@here.com
probe system/network/smtp                   ; expect: "mail.here.com"
probe system/schemes/default/proxy/type     ; expect: socks

; numbers: the sign, pairs, and remainders with the divisor's sign
probe reduce [sign? -5 sign? 0 sign? 2.5]   ; expect: [-1 0 1]
probe as-pair 3 4                           ; expect: 3x4
probe reduce [mod 7 3 mod -7 3 mod 7 -3]    ; expect: [1 2 -2]
probe mod 7.5 2                             ; expect: 1.5
probe modulo 0.3 0.1                        ; expect: 0.0
probe modulo -7 3                           ; expect: 2
