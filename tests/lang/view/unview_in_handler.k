; unview of the window from a mouse, key or timer handler closes it at once, and with
; no window left view returns.
; display: xvfb
; drive: window KELPO - First
; drive: click 30 30
; drive: gone
; drive: window KELPO - Second
; drive: key F2
; drive: gone
first: make face [
    text: "First" size: 100x80
    pane: reduce [make face [
        size: 60x60 offset: 10x10
        feel: make feel [engage: func [face action event] [
            if action = 'down [print "down" unview/all]
        ]]
    ]]
]
view first
print "first closed"
second: make face [
    text: "Second" size: 100x80
    feel: make feel [detect: func [face event] [
        if event/key = 'f2 [print "f2" unview/only face]
        event
    ]]
]
view second
print ["second closed" length? system/view/screen-face/pane]
third: make face [
    text: "Third" size: 100x80
    pane: reduce [make face [
        size: 60x60 offset: 10x10 rate: 50
        feel: make feel [engage: func [face action event] [
            if action = 'time [print "tick" unview/only third]
        ]]
    ]]
]
view third
print ["third closed" length? system/view/screen-face/pane]
; expect: down
; expect: first closed
; expect: f2
; expect: second closed 0
; expect: tick
; expect: third closed 0
