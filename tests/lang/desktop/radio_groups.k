; Radio buttons given `of` with a word form groups: choosing one clears only the others
; of its group; check boxes and toggles keep their own state.
; display: xvfb
; drive: window KELPO - Groups
; drive: click 30 30
; drive: click 30 58
; drive: click 80 58
; drive: click 80 30
; drive: click 30 86
; drive: click 50 120
; drive: gone
win: layout [
    across
    a1: radio "A1" of 'a  b1: radio "B1" of 'b return
    a2: radio "A2" of 'a  b2: radio "B2" of 'b return
    c: check "C" return
    button "Done" [
        print [get-face a1 get-face a2 get-face b1 get-face b2 get-face c]
        unview/only win
    ]
]
view/title win "Groups"
; expect: false true true false true
