; A drag that leaves the face pressed goes on: each move away from it is an away for that
; face, with the point relative to it, and the release there is its up. The face under
; the release was not clicked, so its action does not run. Without the button held,
; moves over other faces reach them as before.
; display: xvfb
; drive: window KELPO - Drag
; drive: press 20 20
; drive: move 100 20
; drive: move 150 70
; drive: release 150 70
; drive: settle
; drive: move 20 20
; drive: click 150 70
; drive: gone
seen: copy []
win: make face [
    text: "Drag" size: 200x100
    pane: reduce [
        make face [
            offset: 10x10 size: 30x30
            feel: make feel [engage: func [face action event] [
                ; the driver's moves may repeat a point: each point is kept once
                last-two: skip tail seen -2
                if not all [action = pick last-two 1 event/offset = pick last-two 2] [
                    append seen reduce [action event/offset]
                ]
            ]]
        ]
        make face [
            offset: 140x60 size: 40x30
            action: func [face value] [
                print mold seen
                unview/only win
            ]
        ]
    ]
]
view win
; expect: [over 10x10 down 10x10 away 90x10 away 140x60 up 140x60 over 10x10 away 140x60]
