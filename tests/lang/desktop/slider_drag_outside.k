; A slider dragged with the pointer wandering off it follows the pointer along it, and
; the drag ends where the button is released, off the slider too: moving over it later
; without the button leaves it where it was.
; display: xvfb
; drive: window KELPO - Slide
; drive: press 30 28
; drive: move 120 60
; drive: move 150 70
; drive: release 150 70
; drive: settle
; drive: move 60 28
; drive: move 40 28
; drive: click 60 90
; drive: gone
win: layout [
    s: slider 200x16
    pad 0x40
    button "Done" [print round/to s/data 0.1 unview/only win]
]
view/title win "Slide"
; expect: 0.7
