; A value of any kind the script gives a field or a check box (a number, none) is kept
; while the user leaves the control alone, as a text or a mark is: the click on Look
; once put back what the controls still showed.
; display: xvfb
; drive: window KELPO - Kept
; drive: click 50 30
; drive: settle
; drive: click 160 30
; drive: settle
; drive: close
; drive: gone
win: layout [
    across
    button "Set" [name/text: 42 other/text: none mark/data: none]
    button "Look" [print [mold name/text mold other/text mold mark/data]]
    return
    name: field 200x24 "first"
    other: field 200x24 "second"
    mark: check true
]
view/title win "Kept"
; expect: 42 none none
