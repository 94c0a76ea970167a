; construct makes an object from a spec as make object! does; with extends a clone of
; a prototype by a spec of its own.
fault: func [code /local e] [e: disarm try code reduce [e/id e/arg1]]

; construct evaluates its spec as make object! does.
ran: false
c: construct [a: 1 + 2 b: none e: f: on g: (ran: true) i: [x] j: a * 2]
probe c                                 ; expect: make object! [
                                        ; expect:     a: 3
                                        ; expect:     b: none
                                        ; expect:     e: true
                                        ; expect:     f: true
                                        ; expect:     g: true
                                        ; expect:     i: [x]
                                        ; expect:     j: 6
                                        ; expect: ]
probe ran                               ; expect: true
probe equal? mold construct [last:] mold make object! [last:] ; expect: true
base: make object! [a: 1 b: [x]]
derived: construct/with [b: 2] base
probe reduce [derived/a derived/b base/b] ; expect: [1 2 [x]]
probe fault [construct 5]               ; expect: [invalid-arg object!]
probe fault [construct/with [] 5]       ; expect: [invalid-arg object!]

; with: set-words evaluate, a word takes the value after it as written (a paren is
; evaluated), other values are skipped.
proto: make object! [a: 1 items: [a] show: func [] [a]]
w: with proto [a: 1 + 1 tag 'quoted calc (3 * 3) 99 lone]
probe reduce [w/a w/tag w/calc w/lone]  ; expect: [2 'quoted 9 none]
probe w/show                            ; expect: 2
probe proto/show                        ; expect: 1
append w/items 'b
probe proto/items                       ; expect: [a]
; Words in the copied series keep their bindings: they still mean the prototype.
probe get first w/items                 ; expect: 1
; A prototype that is no object is the answer as it is.
probe reduce [with 1 [a: 2] with none [] with "s" 5] ; expect: [1 none "s"]
probe fault [with proto "a: 2"]         ; expect: [invalid-arg object!]
