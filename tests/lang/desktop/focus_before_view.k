; A field given the focus before its window opens has the keyboard once it is open:
; typing goes there at once, as the focal face says.
; display: xvfb
; drive: window KELPO - Early
; drive: type hello
; drive: key Return
; drive: gone
win: layout [a: field b: field [print [mold a/text mold b/text] unview/all]]
focus b
view/title win "Early"
; expect: "" "hello"
