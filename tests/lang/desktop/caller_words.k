; A layout's names, actions, facet words and do blocks meet the words of the code that
; called layout, never the words the layout engine uses for itself.
lay: layout [item: field "x" [probe same? item face]  spec: button "b" [probe face/text]  name: text "n"]
do-face item none                                   ; expect: true
do-face spec none                                   ; expect: "b"
probe reduce [name/text same? name third lay/pane]  ; expect: ["n" true]

; inside a function: its locals reach the actions, the do blocks and the facets
f: func [/local n colour out] [
    n: 5 colour: 1.2.3
    out: layout [t: box colour [n: n + 1] do [n: n * 2]]
    do-face out/pane/1 none
    reduce [n t/color]
]
probe f                                             ; expect: [11 1.2.3]

; a layout made inside a layout's do block names its faces for the same caller
outer: layout [do [inner: layout [where: text "w"]] text "o"]
probe where/text                                    ; expect: "w"

; words with no value are still refused, naming the item
probe (get in disarm try [layout [box zork]] 'arg1) ; expect: "layout: unknown word: zork"

; a style sheet's actions run in the caller's words too
sheet: stylize [hot: button [hits: hits + 1]]
hits: 0
lay: layout/styles [h: hot "x"] sheet
do-face h none do-face h none
probe hits                                          ; expect: 2

; a get-word or a pad word with no value is refused too
probe (get in disarm try [layout [box :zork]] 'arg1)  ; expect: "layout: unknown word: :zork"
probe (get in disarm try [layout [pad zork]] 'arg1)   ; expect: "layout: unknown word: zork"
; an error caught inside a layout's do block leaves the caller's words in place
lay: layout [do [attempt [layout [box zork]]] named: text "t"]
probe named/text                                      ; expect: "t"
