; Conversions to blocks, parens, paths and words.
fault: func [code /local e] [e: disarm try code reduce [e/id e/arg1]]

; block!: text is scanned, a binary's bytes too; blocks and parens share their cells
probe to block! "a b [c]"               ; expect: [a b [c]]
probe to block! next "1 2"              ; expect: [2]
probe to block! #{3120322033}           ; expect: [1 2 3]
probe to block! 5                       ; expect: [5]
probe to block! %file                   ; expect: [%file]
probe to block! first [(1 2)]           ; expect: [1 2]
probe to block! 'a/b                    ; expect: [a b]
b: [x]
probe same? b to block! b               ; expect: true
probe same? b make block! b             ; expect: true
probe make block! 10                    ; expect: []
probe make block! "a b"                 ; expect: [a b]
probe mold to block! "a^/b"             ; expect: "[a b]"
probe reduce [to-hash [1] to-list [2] to-map [3] to-typeset [4]] ; expect: [[1] [2] [3] [4]]

; paren!
p: to paren! b
probe p                                 ; expect: (x)
append b 'y
probe p                                 ; expect: (x y)
probe to paren! 5                       ; expect: (5)
probe to-paren [1 + 1]                  ; expect: (1 + 1)

; the path types: new cells from the position; text splits at slashes
probe to path! "a/1/b"                  ; expect: a/1/b
probe type? second to path! "a/1/b"     ; expect: integer!
probe to path! next [a b c]             ; expect: b/c
probe to set-path! [a b]                ; expect: a/b:
probe to get-path! [a b]                ; expect: :a/b
probe to lit-path! 'a                   ; expect: 'a
probe to path! first [a:]               ; expect: a
probe make path! 4                      ; expect: 
probe to-path "x//y/"                   ; expect: x/y
probe fault [to path! ""]               ; expect: [invalid-arg to-path]
probe fault [to path! 5]                ; expect: [invalid-arg to-path]

; words: a word keeps its name; text names one; other values by their form text
probe to word! "hello"                  ; expect: hello
probe to set-word! 'a                   ; expect: a:
probe to refinement! "x"                ; expect: /x
probe to get-word! "g"                  ; expect: :g
probe to lit-word! "l"                  ; expect: 'l
probe to word! first [a:]               ; expect: a
probe to word! integer!                 ; expect: integer!
probe make word! next "xyz"             ; expect: yz
probe reduce [to-word "w" to-set-word "s" to-get-word "g" to-lit-word "l" to-refinement "r"] ; expect: [w s: :g 'l /r]
o: make object! [v: 7]
probe get to word! in o 'v              ; expect: 7
probe get to get-word! in o 'v          ; expect: 7
probe fault [to word! "a b"]            ; expect: [invalid-arg to-word]
probe fault [to word! ""]               ; expect: [invalid-arg to-word]
probe fault [to set-word! [a b]]        ; expect: [invalid-arg to-set-word]

