; A click on a button runs its action with the face; unview from the action ends view.
; A button whose face chose no colour has the stock one, so its black caption shows.
; display: xvfb
; drive: window KELPO - Click
; drive: pixel 25 15 212.208.200
; drive: click 50 30
; drive: gone
win: make face [
    text: "Click" size: 200x100 color: 200.200.200
    pane: reduce [
        make face [
            style: 'button offset: 20x10 size: 80x40 text: "Press"
            action: func [face value] [print ["pressed" face/text value] unview/only win]
        ]
    ]
]
view win
print "closed"
; expect: pressed Press none
; expect: closed
