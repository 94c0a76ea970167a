; Moving the pointer over a canvas delivers over, leaving it away; out, in and out again
; delivers away twice. A release over a face without engage runs its action.
; display: xvfb
; drive: window KELPO - Hover
; drive: move 120 60
; drive: move 20 20
; drive: move 25 25
; drive: move 120 60
; drive: move 20 20
; drive: move 120 60
; drive: click 150 60
; drive: gone
seen: copy []
win: make face [
    text: "Hover" size: 200x100
    pane: reduce [
        make face [
            offset: 10x10 size: 50x50
            feel: make feel [engage: func [face action event] [
                if find [over away] action [
                    if any [empty? seen action <> last seen] [append seen action]
                ]
            ]]
        ]
        make face [
            offset: 140x40 size: 40x40
            action: func [face value] [print form seen unview/only win]
        ]
    ]
]
view win
; expect: over away over away
