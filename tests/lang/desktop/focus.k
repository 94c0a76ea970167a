; focus gives a field the keyboard: after Enter in the first field moves the focus to the
; third, typing goes there; unfocus clears the focal face.
; display: xvfb
; drive: window KELPO - Focus
; drive: click 60 30
; drive: type one
; drive: key Return
; drive: type two
; drive: key Return
; drive: gone
win: layout [
    a: field [focus c]
    b: field
    c: field [print [mold get-face a mold get-face b mold get-face c] unfocus print none? system/view/focal-face unview/only win]
]
view/title win "Focus"
; expect: "one" "" "two"
; expect: true
