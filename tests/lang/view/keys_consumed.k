; A key the window's detect consumes (answers none) is not typed as well: Enter and Tab
; put no line break or tab in the area and move no focus, and Control with a letter
; does not select. Keys it lets pass still edit. Printable keys are never events.
; display: xvfb
; drive: window KELPO - Consumed
; drive: click 50 30
; drive: type ab
; drive: key Return
; drive: key Tab
; drive: key ctrl+a
; drive: type c
; drive: key ctrl+e
; drive: click 50 90
; drive: key Tab
; drive: type d
; drive: key ctrl+q
; drive: gone
win: make face [
    text: "Consumed" size: 220x120
    feel: make feel [detect: func [face event] [
        if event/type = 'key [
            prin [mold event/key ""]
            if find reduce [#"^M" #"^-" #"^A"] event/key [return none]
        ]
        event
    ]]
    pane: reduce [
        make face [style: 'area offset: 10x10 size: 200x60 text: copy "" color: 255.255.255]
        make face [style: 'field offset: 10x80 size: 200x24 text: copy "" color: 255.255.255]
        make face [keycode: #"^Q" size: 0x0 action: [unview/only win]]
    ]
]
view win
print ""
print [mold win/pane/1/text mold win/pane/2/text]
; expect: #"^M" #"^-" #"^A" #"^E" #"^-" #"^Q" 
; expect: "abc" "d"
