; A choice, or a check box drawn in a panel, answers a click, not a drag that ends off
; it: pressed there and released elsewhere, it does nothing; clicked, it answers.
; display: xvfb
; drive: window KELPO - Inside
; drive: press 40 32
; drive: release 250 150
; drive: press 30 60
; drive: release 250 150
; drive: settle
; drive: click 30 60
; drive: click 40 130
; drive: gone
win: layout [
    c: choice "One" "Two"
    panel [origin 0x0 m: check "Mark"]
    pad 0x40
    box 40x20 [print [mold c/text m/data] unview/only win]
]
view/title win "Inside"
; expect: "One" true
