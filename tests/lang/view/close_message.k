; The window manager's close message reaches the window's detect as a close event; a
; detect that answers none keeps the window open, one that answers the event lets it
; close, which ends view.
; display: xvfb
; drive: window KELPO - Close
; drive: close
; drive: sleep 100
; drive: close
; drive: gone
asked: 0
win: make face [
    text: "Close" size: 120x80
    feel: make feel [
        detect: func [face event] [
            if event/type = 'close [
                asked: asked + 1
                print ["close asked" asked]
                if asked = 1 [return none]
            ]
            event
        ]
    ]
]
view win
print [length? system/view/screen-face/pane "windows left"]
; expect: close asked 1
; expect: close asked 2
; expect: 0 windows left
