; A window whose options hold resize takes the size the window manager gives it: its
; size changes and its detect hears a resize event with the new size.
; display: xvfb
; drive: window KELPO - Resizable
; drive: resize 300 200
; drive: sleep 100
; drive: close
; drive: gone
win: make face [
    text: "Resizable" size: 200x100 options: [resize]
    feel: make feel [detect: func [face event] [
        if event/type = 'resize [print ["resize" event/offset face/size]]
        event
    ]]
]
view win
print win/size
; expect: resize 300x200 300x200
; expect: 300x200
