; wait [] with a pop-up face shown returns when the pop-up is hidden, while the window
; beneath it stays open.
; display: xvfb
; drive: window KELPO - Main
; drive: click 20 20
; drive: window KELPO - Popup
; drive: click 20 20
; drive: gone
pop: make face [
    text: "Popup" size: 100x60
    pane: reduce [make face [offset: 0x0 size: 100x60 action: [hide-popup]]]
]
win: make face [
    text: "Main" size: 100x60
    pane: reduce [make face [
        offset: 0x0 size: 100x60
        action: [
            show-popup pop
            wait []
            print ["popup gone" length? system/view/screen-face/pane]
            unview/only win
        ]
    ]]
]
view win
print "main gone"
; expect: popup gone 1
; expect: main gone
