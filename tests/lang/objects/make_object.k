; make object!: fields from the spec's top-level set-words, the spec run with the
; object current.
o: make object! [a: 1 b: a + 1]
probe o                                 ; expect: make object! [
                                        ; expect:     a: 1
                                        ; expect:     b: 2
                                        ; expect: ]
probe same? o o/self                    ; expect: true

; Set-words nested in blocks make no fields; chained set-words set every field.
r: make object! [x: 1 blk: [c: none]]
probe in r 'c                           ; expect: c
probe get in r 'x                       ; expect: 1
probe error? try [r/c]                  ; expect: true
probe make object! [a: b: 3]            ; expect: make object! [
                                        ; expect:     a: 3
                                        ; expect:     b: 3
                                        ; expect: ]

; Words of the spec resolve in the object first, then outside it.
outside: 10
k: make object! [inside: outside outside: 5 later: outside]
probe reduce [k/inside k/later outside] ; expect: [none 5 10]
n: make object! [get-self: func [] [self] val: 42 read: func [] [val]]
probe n/read                            ; expect: 42
probe same? n n/get-self                ; expect: true

; Code in the spec runs; a field may hold any value, none by default.
log: copy []
m: make object! [append log 'ran f: g: none h: does [append log 'called]]
m/h
probe log                               ; expect: [ran called]

; return and break leave the spec like any block.
early: func [] [make object! [a: 1 return 'left b: 2]]
probe early                             ; expect: left
probe loop 1 [make object! [break] 'not-here] ; expect: none

; to object! and make object! of none.
probe make object! none                 ; expect: make object! [
                                        ; expect: ]
