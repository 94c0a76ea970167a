; Characters typed on the keyboard arrive through the input method as UTF-8 bytes,
; however many each takes (a, lambda, e-acute, euro); the caret moves by whole characters.
; display: xvfb
; drive: window KELPO - Typed
; drive: click 100 22
; drive: type ab
; drive: key eacute
; drive: key EuroSign
; drive: key Left
; drive: key Left
; drive: key BackSpace
; drive: key Greek_lambda
; drive: key Return
; drive: gone
win: make face [
    text: "Typed" size: 220x50
    pane: reduce [make face [
        style: 'field offset: 10x10 size: 200x24 text: copy "" color: 255.255.255
        action: func [face value] [unview/only win]
    ]]
]
view win
print length? win/pane/1/text
print mold to binary! win/pane/1/text
; expect: 8
; expect: #{61CEBBC3A9E282AC}
