; The other (right) button gives alt-down and alt-up to the engage of the face under the
; pointer, at the point relative to it. Released over a face without engage it runs the
; face's alt-action, as the first button's release runs its action.
; display: xvfb
; drive: window KELPO - Alt
; drive: right 30 25
; drive: click 30 25
; drive: right 130 40
; drive: click 130 40
; drive: gone
heard: copy []
win: make face [
    text: "Alt" size: 200x100
    pane: reduce [
        make face [
            offset: 10x10 size: 80x60
            feel: make feel [engage: func [face action event] [
                if find [down up alt-down alt-up] action [repend heard [action event/offset]]
            ]]
        ]
        make face [
            offset: 110x10 size: 80x60
            alt-action: func [face value] [print ["alt-action" value]]
            action: func [face value] [
                print ["action" value]
                print mold heard
                unview/only win
            ]
        ]
    ]
]
view win
; expect: alt-action none
; expect: action none
; expect: [alt-down 20x15 alt-up 20x15 down 20x15 up 20x15]
