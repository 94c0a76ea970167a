; Moving positions: head, tail, next, back, skip, at, and the position queries.
s: "abcd"
probe next s                      ; expect: "bcd"
probe next tail s                 ; expect: ""
probe back s                      ; expect: "abcd"
probe back tail s                 ; expect: "d"
probe head skip s 2               ; expect: "abcd"
probe tail [1 2]                  ; expect: []
probe skip s 2                    ; expect: "cd"
probe skip s -100                 ; expect: "abcd"
probe skip s 100                  ; expect: ""
probe skip skip s 3 -2            ; expect: "bcd"
probe skip s 9223372036854775807  ; expect: ""
probe skip tail s -9223372036854775807  ; expect: "abcd"
probe skip s 1.9                  ; expect: "bcd"
probe at s 2                      ; expect: "bcd"
probe at s 1                      ; expect: "abcd"
probe at s 0                      ; expect: "abcd"
probe at (at s 3) -1              ; expect: "bcd"
probe at (at s 3) 0               ; expect: "cd"
probe at s 99                     ; expect: ""
probe next #{0102}                ; expect: #{02}
probe next first [(a b)]          ; expect: (b)
probe index? next 'a/b/c          ; expect: 2
probe first next 'a/b/c           ; expect: b
probe next %dir/file              ; expect: %ir/file

; positions are 1-based in the language
probe index? s                    ; expect: 1
probe index? tail "abc"           ; expect: 4
probe index? at [a b c] 3         ; expect: 3
probe head? s                     ; expect: true
probe head? next s                ; expect: false
probe head? 5                     ; expect: false
probe tail? tail s                ; expect: true
probe tail? back tail s           ; expect: false
probe tail? 5                     ; expect: true
probe tail? none                  ; expect: true

; empty? (the boot scripts make it tail?, so only cases both agree on)
probe empty? ""                   ; expect: true
probe empty? []                   ; expect: true
probe empty? none                 ; expect: true
probe empty? [a]                  ; expect: false

; length? counts from the position
probe length? next [1 2 3]        ; expect: 2
probe length? tail "abc"          ; expect: 0
probe length? #{010203}           ; expect: 3
probe length? 'a/b/c              ; expect: 3
probe length? 1.2.3               ; expect: 3
probe length? 1.2.3.4.5           ; expect: 5
probe length? 5                   ; expect: 1
probe length? :print              ; expect: 2
probe length? does [1]            ; expect: 2

; values over one series share it: a change through one is seen through all
a: [1 2 3 4]
b: skip a 2
remove a
probe b                           ; expect: [4]
clear a
probe b                           ; expect: []
probe tail? b                     ; expect: true
probe index? b                    ; expect: 3
probe length? b                   ; expect: 0
probe next b                      ; expect: []
probe index? back b               ; expect: 1

; after start-up the moving natives take series only
probe get in disarm try [index? 5] 'id      ; expect: expect-arg
probe get in disarm try [index? 5] 'arg1    ; expect: index?
probe get in disarm try [index? 5] 'arg2    ; expect: series
probe get in disarm try [index? 5] 'arg3    ; expect: [series! port!]
probe get in disarm try [head 1.2.3] 'arg1  ; expect: head
probe get in disarm try [tail none] 'arg1   ; expect: tail
probe get in disarm try [next 10x20] 'arg1  ; expect: next
probe get in disarm try [back #"a"] 'arg1   ; expect: back
probe get in disarm try [skip 'w 1] 'arg1   ; expect: skip
probe get in disarm try [at 1 1] 'arg1      ; expect: at
next 5                                      ; expect error: ** Script error: next
