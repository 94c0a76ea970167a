; A box dragged about inside a panel follows the pointer off itself and ends where the
; button is released, though the panel is the face under the pointer.
; display: xvfb
; drive: window KELPO - Panel drag
; drive: press 30 30
; drive: move 60 50
; drive: move 100 80
; drive: move 140 120
; drive: release 140 120
; drive: pixel 145 125 255.0.0
; drive: close
; drive: gone
start: none
win: layout [
    panel 250x200 [
        origin 0x0
        b: box 30x30 red feel [
            engage: func [face action event] [
                switch action [
                    down [start: event/offset]
                    over away [if start [face/offset: face/offset + event/offset - start show face]]
                    up [start: none]
                ]
            ]
        ]
    ]
]
view/title win "Panel drag"
print [b/offset none? start]
; expect: 110x90 true
