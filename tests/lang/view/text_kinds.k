; A field face becomes a text box that takes typing when it has the editing feel of text
; faces (or the standard feel every face has) and no effect; with an effect, or a feel
; of its own, it is a face Vado draws, which hears the mouse and types nothing: a click
; on it leaves the keys with the text box that has them.
; display: xvfb
; drive: window KELPO - Kinds
; drive: click 60 22
; drive: type abc
; drive: click 60 56
; drive: type def
; drive: click 60 90
; drive: key ctrl+q
; drive: gone
win: make face [
    text: "Kinds" size: 200x120
    pane: reduce [
        make face [style: 'field offset: 10x10 size: 150x24 text: copy "" feel: ctx-text/edit]
        make face [style: 'field offset: 10x44 size: 150x24 text: copy "" feel: ctx-text/edit
            effect: [gradient 0x1 255.255.255 200.200.200]]
        make face [style: 'field offset: 10x78 size: 150x24 text: copy ""
            feel: make feel [engage: func [face action event] [if action = 'down [print "own feel heard down"]]]]
        make face [keycode: #"^Q" size: 0x0 action: [unview/only win]]
    ]
]
view win
print [mold win/pane/1/text mold win/pane/2/text mold win/pane/3/text]
; expect: own feel heard down
; expect: "abcdef" "" ""
