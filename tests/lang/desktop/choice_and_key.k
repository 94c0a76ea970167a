; A choice opens its list as a pop-up; the row clicked becomes its value and its action
; runs. Once the pop-up is gone its window has the keyboard again, so a key shortcut
; reaches it.
; display: xvfb
; drive: window KELPO - Pick
; drive: click 60 30
; drive: window KELPO - Choose
; drive: click 30 30
; drive: window KELPO - Pick
; drive: key ctrl+q
; drive: gone
win: layout [
    ch: choice "red" "green" "blue" [print ["chose" value]]
    key #"^Q" [print ["now" get-face ch] unview/only win]
]
view/title win "Pick"
; expect: chose green
; expect: now green
