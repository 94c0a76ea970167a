; A laid-out window in use: typing into a field, choosing from a text list, dragging a
; slider, then a button whose action reads them all with get-face.
; display: xvfb
; drive: window KELPO - Demo
; drive: click 60 32
; drive: type hello
; drive: click 40 110
; drive: press 25 160
; drive: move 100 160
; drive: move 165 160
; drive: release 165 160
; drive: click 50 64
; drive: gone
win: layout [
    f: field 150x24
    b: button "Done" [
        print ["field" mold get-face f]
        print ["list" mold get-face l]
        print ["slider" get-face s]
        unview/only win
    ]
    l: text-list 150x60 "one" "two" "three" [print ["picked" value]]
    s: slider 150x16
]
view/title win "Demo"
; expect: picked two
; expect: field "hello"
; expect: list ["two"]
; expect: slider 1.0
