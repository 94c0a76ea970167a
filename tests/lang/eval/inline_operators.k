; The evaluator does + - * and the comparisons on two integers itself: every result is
; the one the native gives, at the edges of the 64-bit range too, and a word that no
; longer holds the operator is obeyed.
edges: [0 1 -1 2 -2 7 4611686018427387904 9223372036854775807 -9223372036854775808]
ops: [+ add - subtract * multiply = equal? <> not-equal? < lesser? > greater?
    <= lesser-or-equal? >= greater-or-equal? == strict-equal? != not-equal?]
wrong: 0
foreach a edges [
    foreach b edges [
        foreach [op name] ops [
            inline: do reduce [a op b]
            called: do reduce [name a b]
            if inline <> called [wrong: wrong + 1 print [a op b inline called]]
        ]
    ]
]
print wrong                                     ; expect: 0
probe 9223372036854775807 + 1                   ; expect: -9223372036854775808
probe 1 + 2.5                                   ; expect: 3.5
probe 3 < 2.5                                   ; expect: false
; Rebinding an operator word takes effect at once, in code already run.
f: func [] [1 + 2]
probe f                                         ; expect: 3
+: :-
probe f                                         ; expect: -1
