; Typing goes to the field that has the focus; Enter in a field runs its action with the
; typed text in the face; Tab moves the focus to the next field; the arrow keys move the
; caret.
; display: xvfb
; drive: window KELPO - Fields
; drive: click 80 22
; drive: type hello
; drive: key Return
; drive: key Tab
; drive: type world
; drive: key Left
; drive: key Left
; drive: type X
; drive: key Home
; drive: type <
; drive: key Return
; drive: gone
win: make face [
    text: "Fields" size: 200x80
    pane: reduce [
        make face [
            style: 'field offset: 10x10 size: 150x24 text: copy "" color: 255.255.255
            action: func [face value] [print ["first" mold face/text]]
        ]
        make face [
            style: 'field offset: 10x44 size: 150x24 text: copy "" color: 255.255.255
            action: func [face value] [print ["second" mold face/text] unview/only win]
        ]
    ]
]
view win
print [mold win/pane/1/text mold win/pane/2/text]
; expect: first "hello"
; expect: second "<worXld"
; expect: "hello" "<worXld"
