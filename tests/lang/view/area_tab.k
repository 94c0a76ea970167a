; Tab typed into an area is text, as the area shows tabs; Shift+Tab moves the focus on,
; and so does Tab in a field.
; display: xvfb
; drive: window KELPO - Tabs
; drive: click 60 30
; drive: type a
; drive: key Tab
; drive: type b
; drive: key shift+Tab
; drive: type c
; drive: key Tab
; drive: type d
; drive: key shift+Tab
; drive: key Return
; drive: gone
win: make face [
    text: "Tabs" size: 220x120
    pane: reduce [
        make face [style: 'area offset: 10x10 size: 200x60 text: copy "" color: 255.255.255]
        make face [
            style: 'field offset: 10x80 size: 200x24 text: copy "" color: 255.255.255
            action: func [face value] [unview/only win]
        ]
    ]
]
view win
print [mold win/pane/1/text mold win/pane/2/text]
; expect: "a^-bd" "c"
