; A text list in a window: a double click on a row picks and opens it (the alt-action), a
; click gives the list the keys, so Up and Down move the pick and Enter opens it while
; typing reaches no field; a click on the field gives it the typing again.
; display: xvfb
; drive: window KELPO - List
; drive: click 60 30
; drive: type x
; drive: double 50 78
; drive: type y
; drive: key Down
; drive: key Return
; drive: key Up
; drive: click 60 30
; drive: type z
; drive: key Down
; drive: key ctrl+q
; drive: gone
win: layout [
    f: field 100x24
    l: text-list 100x80 data ["a" "b" "c" "d"] [print ["pick" value]] [print ["open" value]]
    key #"^Q" [print [mold f/text mold get-face l] unview/only win]
]
view/title win "List"
; expect: pick b
; expect: open b
; expect: pick c
; expect: open c
; expect: pick b
; expect: "xz" ["b"]
