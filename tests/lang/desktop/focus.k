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
; drive: window KELPO - Unfocus
; drive: click 60 30
; drive: type ab
; drive: key ctrl+u
; drive: type cd
; drive: click 150 30
; drive: type e
; drive: key ctrl+b
; drive: type fg
; drive: key Tab
; drive: type h
; drive: key ctrl+q
; drive: gone
win: layout [
    a: field [focus c]
    b: field
    c: field [print [mold get-face a mold get-face b mold get-face c] unfocus print none? system/view/focal-face unview/only win]
]
view/title win "Focus"
; expect: "one" "" "two"
; expect: true

; unfocus takes the keys from the field for real, and so does focus of a face that types
; nothing (here one drawn inside a panel): typed keys then go nowhere, until a click or
; Tab gives the field them again
win: layout [
    f: field
    panel [b: box 40x20]
    key #"^U" [unfocus]
    key #"^B" [focus b]
    key #"^Q" [print [mold f/text same? system/view/focal-face f] unview/only win]
]
view/title win "Unfocus"
; expect: "abeh" true
