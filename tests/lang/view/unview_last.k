; unview alone closes the newest window when two or more are open, and nothing when one
; is; showing the screen face closes the windows of faces taken out of its pane.
; display: xvfb
; drive: window KELPO - Two
; drive: click 20 20
; drive: gone
; drive: window KELPO - One
; drive: click 20 20
; drive: gone
one: make face [
    text: "One" size: 100x60
    pane: reduce [make face [offset: 0x0 size: 100x60 action: [
        unview
        print ["one click" length? system/view/screen-face/pane]
        remove find system/view/screen-face/pane one
        show system/view/screen-face
    ]]]
]
two: make face [
    text: "Two" size: 100x60 offset: 200x60
    pane: reduce [make face [offset: 0x0 size: 100x60 action: [
        unview
        print ["two click" length? system/view/screen-face/pane]
    ]]]
]
view/new one
view/new two
do-events
print "two gone"
do-events
print "one gone"
; expect: two click 1
; expect: two gone
; expect: one click 1
; expect: one gone
