; Fields copy to the X clipboard, where other programs read it, and paste from it when
; another program owns it.
; display: xvfb
; drive: window KELPO - Clip
; drive: click 60 22
; drive: key ctrl+a
; drive: key ctrl+c
; drive: clipboard copy me
; drive: offer pasted text
; drive: click 60 56
; drive: key ctrl+v
; drive: sleep 300
; drive: key Return
; drive: gone
win: make face [
    text: "Clip" size: 200x80
    pane: reduce [
        make face [style: 'field offset: 10x10 size: 150x24 text: copy "copy me"]
        make face [
            style: 'field offset: 10x44 size: 150x24 text: copy ""
            action: func [face value] [print mold face/text unview/only win]
        ]
    ]
]
view win
; expect: "pasted text"
