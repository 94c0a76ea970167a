; errors in parse, and the actions that leave it early.
show: func [e] [e: disarm e reduce [e/id e/arg1 e/arg2 e/arg3]]
probe show try [parse 1 []]                 ; expect: [expect-arg parse input [series!]]
probe show try [parse "a" 1]                ; expect: [expect-arg parse rules [block! string! none!]]
probe show try [parse [a] none]             ; expect: [expect-arg parse input [any-string! binary!]]
probe show try [parse "a" [set x skip]]     ; expect: [invalid-arg set none none]
probe show try [parse "a" [copy "x" skip]]  ; expect: [invalid-arg "x" none none]
probe show try [parse "a" [:no-mark skip]]  ; expect: [invalid-arg no-mark none none]
elsewhere: "abc"
probe show try [parse "abc" [:elsewhere]]   ; expect: [invalid-arg elsewhere none none]

; rules that recurse without end raise an error that try catches
forever-rule: [forever-rule]
probe show try [parse "a" forever-rule]     ; expect: [stack-overflow "stack-overflow" "parse" ""]
deep: [some [into deep | skip]]
probe parse [[[[[[[[[[x]]]]]]]]]] deep      ; expect: true

; an error in an action ends the parse; what was captured stays
probe error? try [parse "ab" [copy c skip (1 / 0) skip]]   ; expect: true
probe c                                     ; expect: "a"

; return and break in an action leave parse at once
digit: charset ["0123456789"]
first-digit: func [text] [parse text [any [p: digit (return index? p) | skip]] none]
probe first-digit "ab3d5"                   ; expect: 3
probe first-digit "abc"                     ; expect: none
seen: 0
loop 3 [parse "abc" [any [skip (seen: seen + 1 if seen = 2 [break])]]]
probe seen                                  ; expect: 2

parse %file.txt 12                          ; expect error: ** Script error: parse
