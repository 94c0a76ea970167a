; A second press of the button soon after the first, at nearly the same place, is a
; double click: a face drawn by Vado hears it in event/double-click, on the second click's
; down and up. A third press starts afresh, and a press away from the last is none.
; display: xvfb
; drive: window KELPO - Double
; drive: double 30 30
; drive: click 30 30
; drive: click 60 30
; drive: key ctrl+q
; drive: gone
heard: copy []
win: make face [
    text: "Double" size: 200x100
    pane: reduce [
        make face [
            offset: 10x10 size: 120x60
            feel: make feel [
                engage: func [face action event] [
                    if find [down up] action [repend heard [action event/double-click]]
                ]
            ]
        ]
        make face [keycode: #"^Q" size: 0x0 action: [unview/only win]]
    ]
]
view win
foreach [action double] heard [prin [action double ""]]
print ""
; expect: down false up false down true up true down false up false down false up false
