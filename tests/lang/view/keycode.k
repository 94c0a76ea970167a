; A key that the window's detect lets pass runs the action of the face whose keycode
; matches it: a character, a word, or a block holding one.
; display: xvfb
; drive: window KELPO - Keycodes
; drive: key F3
; drive: key ctrl+q
; drive: key Escape
; drive: gone
win: make face [
    text: "Keycodes" size: 200x100
    pane: reduce [
        make face [offset: 0x0 size: 50x50 keycode: 'f3 action: [print "f3 face"]]
        make face [offset: 50x0 size: 50x50 keycode: [#"^Q" f9] action: func [f v] [print "ctrl-q face"]]
        make face [offset: 100x0 size: 50x50 keycode: #"^[" action: [unview/only win]]
    ]
]
view win
print "done"
; expect: f3 face
; expect: ctrl-q face
; expect: done
