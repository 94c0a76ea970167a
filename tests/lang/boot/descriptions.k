; Every function the boot scripts leave in the global context has a description, which
; help and what show: a function without one is a fault of the boot script.
missing: copy []
foreach word first system/words [
    if all [word? :word value? word any-function? get word none? title-of get word] [
        append missing word
    ]
]
probe missing                                   ; expect: []
; Natives put back after boot keep theirs, arguments included.
probe title-of :forall                          ; expect: {Evaluates a block at every position of the series a word refers to, then puts the word back at its start.}
