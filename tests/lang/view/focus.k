; A click on a field makes it the focal face; showing the focal face gives it the
; keyboard.
; display: xvfb
; drive: window KELPO - Focus
; drive: click 60 22
; drive: click 180 22
; drive: type xyz
; drive: key Return
; drive: gone
first: make face [style: 'field offset: 10x10 size: 100x24 text: copy ""]
second: make face [
    style: 'field offset: 10x44 size: 100x24 text: copy ""
    action: func [face value] [print ["second" mold face/text] unview/only win]
]
win: make face [
    text: "Focus" size: 220x80
    pane: reduce [
        first second
        make face [
            style: 'button offset: 130x10 size: 80x24 text: "Next"
            action: [
                print [same? system/view/focal-face first same? focal-face first]
                system/view/focal-face: second
                show second
            ]
        ]
    ]
]
view win
print mold first/text
; expect: true true
; expect: second "xyz"
; expect: ""
