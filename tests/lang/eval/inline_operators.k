; The evaluator does + - * and the comparisons on two integers itself, and + - * on
; numbers with a decimal among them: every result is the one the native gives, at the
; edges of the ranges too, and a word that no longer holds the operator is obeyed.
edges: [0 1 -1 2 -2 7 4611686018427387904 9223372036854775807 -9223372036854775808
    0.5 -1.5 1e308 -1e308 0.1 $1.25 1x2]
ops: [+ add - subtract * multiply = equal? <> not-equal? < lesser? > greater?
    <= lesser-or-equal? >= greater-or-equal? == strict-equal? != not-equal?
    // remainder]
wrong: 0
foreach a edges [
    foreach b edges [
        foreach [op name] ops [
            inline: try [do reduce [a op b]]
            called: try [do reduce [name a b]]
            if error? inline [inline: get in disarm inline 'id]
            if error? called [called: get in disarm called 'id]
            if (mold inline) <> (mold called) [wrong: wrong + 1 print [a op b inline called]]
        ]
    ]
]
print wrong                                     ; expect: 0
probe 9223372036854775807 + 1                   ; expect: -9223372036854775808
probe 1 + 2.5                                   ; expect: 3.5
probe 3 < 2.5                                   ; expect: false
probe -7 // 2                                   ; expect: -1
probe -9223372036854775808 // -1                ; expect: 0
probe 7.5 // 2                                  ; expect: 1.5
; Rebinding an operator word takes effect at once, in code already run.
f: func [] [1 + 2]
probe f                                         ; expect: 3
+: :-
probe f                                         ; expect: -1
