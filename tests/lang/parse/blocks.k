; parse over blocks: literals, datatypes, words, into, set and copy.

; literal values compare as equal? does; words match any word kind by name
probe parse [a b] ['a 'b]                           ; expect: true
probe parse [foo foo: :foo 'foo /foo] [5 'foo]      ; expect: true
probe parse [FOO] ['foo]                            ; expect: true
probe parse ["x" #"y"] ["X" #"y"]                   ; expect: true
probe parse [1.0 $2 3x4] [1 $2 3x4]                 ; expect: false
probe parse [1.0 $2 3x4] [decimal! $2 3x4]          ; expect: true
probe parse [%a.txt http://x.org] [%a.txt http://x.org] ; expect: true

; datatypes, written as words or held by words, match by datatype
probe parse [1 "a"] [integer! string!]              ; expect: true
probe parse [1 "a"] [string! integer!]              ; expect: false
kind: string!
probe parse ["a" "b"] [some kind]                   ; expect: true
probe parse [1 "a" x] [3 any-type!]                 ; expect: true
probe parse [1 2 3] [some integer!]                 ; expect: true
probe parse [a b: :c 'd] [word! set-word! get-word! lit-word!]  ; expect: true

; words holding rules, literals and nothing
pair-rule: [integer! integer!]
probe parse [1 2 3 4] [2 pair-rule]                 ; expect: true
target: 'stop
probe parse [go stop] ['go target]                  ; expect: true
probe parse [unknown-word] [unknown-word]           ; expect: true

; into enters a nested block, paren or string, which must match whole
probe parse [a [b c] d] ['a into ['b 'c] 'd]        ; expect: true
probe parse [a [b c] d] ['a into ['b] 'd]           ; expect: false
probe parse [(1 2)] [into [2 integer!]]             ; expect: true
probe parse ["key=val"] [into [thru "=" copy v to end]] ; expect: true
probe v                                             ; expect: "val"
probe parse [x] [into [skip]]                       ; expect: false
nested: [any [into nested | integer!]]
probe parse [1 [2 [3 [4]] 5]] nested                ; expect: true
probe parse [1 [2 [x]]] nested                      ; expect: false

; captures and positions
probe parse [1 2 3] [set x integer! set y integer! copy z to end] ; expect: true
probe reduce [x y z]                                ; expect: [1 2 [3]]
probe parse [a b c] [skip p: to end]                ; expect: true
probe p                                             ; expect: [b c]
probe parse [a b c] [skip p: 2 skip :p copy rest to end] ; expect: true
probe rest                                          ; expect: [b c]
probe parse [[1 2] x] [set inner block! 'x]         ; expect: true
probe inner                                         ; expect: [1 2]
probe parse [] [set e integer! | none]              ; expect: true

; a table of key and value pairs
pairs: copy []
probe parse [name "Ann" age 30] [any [set k word! set v skip (append pairs reduce [k v])]] ; expect: true
probe pairs                                         ; expect: [name "Ann" age 30]
