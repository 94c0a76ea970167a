; Keys reach the window's detect as the key table says: Tab, Enter, Escape, Backspace as
; characters, navigation and function keys as words, Control with a letter as the
; letter's control character; a letter alone is no event.
; display: xvfb
; drive: window KELPO - Keys
; drive: key Tab
; drive: key Left
; drive: key Up
; drive: key Right
; drive: key Down
; drive: key Home
; drive: key End
; drive: key Prior
; drive: key Next
; drive: key Delete
; drive: key BackSpace
; drive: key a
; drive: key F5
; drive: key ctrl+F5
; drive: key ctrl+c
; drive: key shift+Tab
; drive: key Return
; drive: key Escape
; drive: gone
win: make face [
    text: "Keys" size: 200x100
    feel: make feel [
        detect: func [face event] [
            if event/type = 'key [
                print [mold event/key event/control event/shift]
                if event/key = #"^[" [unview/only win]
            ]
            event
        ]
    ]
]
view win
print "closed"
; expect: #"^-" false false
; expect: left false false
; expect: up false false
; expect: right false false
; expect: down false false
; expect: home false false
; expect: end false false
; expect: page-up false false
; expect: page-down false false
; expect: delete false false
; expect: #"^H" false false
; expect: f5 false false
; expect: f5 true false
; expect: #"^C" true false
; expect: #"^-" false true
; expect: #"^M" false false
; expect: #"^[" false false
; expect: closed
