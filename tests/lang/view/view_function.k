; view opens a window face at its offset (60x60 without one) with its size (400x300
; without one, 20 at least each way); /new opens another beside it, /title and /offset
; set them, and do-events handles the events of both. The screen face takes the X
; screen's size.
; display: xvfb
; drive: window KELPO - Small
; drive: size 20 20
; drive: place 60 60
; drive: window KELPO - Second
; drive: size 400 300
; drive: place 120 80
; drive: close
; drive: gone
; drive: window KELPO - Small
; drive: close
; drive: gone
small: make face [text: "Small" size: 10x10 offset: none]
second: make face [text: "" size: none rate: 20
    feel: make feel [engage: func [face action event] [
        if all [action = 'time not shown] [shown: true print "second shown"]
    ]]
]
shown: false
view/new/title/offset second "Second" 120x80
view/new small
print system/view/screen-face/size ; the X screen's, once the display is open
do-events
print ["closed" second/text second/offset length? system/view/screen-face/pane]
; expect: 800x600
; expect: second shown
; expect: closed Second 120x80 0
