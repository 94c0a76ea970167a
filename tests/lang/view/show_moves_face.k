; A face of a window moved or resized in code goes where its offset and size say once it
; is shown, and the window's background shows where it was: an animation that moves a
; box with a timer, and a face grown by a click.
; display: xvfb
; drive: window KELPO - Moves
; drive: pixel 15 15 255.0.0
; drive: pixel 115 15 255.0.0
; drive: pixel 15 15 200.200.200
; drive: click 15 65
; drive: pixel 75 65 0.0.255
; drive: close
; drive: gone
steps: 0
mover: make face [
    offset: 10x10 size: 20x20 color: 255.0.0 rate: 10
    feel: make feel [
        engage: func [face action event] [
            if action = 'time [
                steps: steps + 1
                if steps = 5 [
                    face/offset: 110x10
                    face/rate: none
                    show face
                ]
            ]
        ]
    ]
]
grower: make face [
    offset: 10x60 size: 20x20 color: 0.0.255
    feel: make feel [
        engage: func [face action event] [
            if action = 'up [face/size: 80x20 show face]
        ]
    ]
]
win: make face [text: "Moves" size: 150x100 color: 200.200.200 pane: reduce [mover grower]]
view win
print [mover/offset grower/size]
; expect: 110x10 80x20
