; An error inside a feel function is reported on standard error, and the window stays
; open: the next click is handled.
; display: xvfb
; drive: window KELPO - Errors
; drive: click 30 30
; drive: click 30 30
; drive: gone
clicks: 0
win: make face [
    text: "Errors" size: 100x80
    pane: reduce [make face [
        size: 60x60 offset: 10x10
        feel: make feel [engage: func [face action event] [
            if action = 'down [
                clicks: clicks + 1
                if clicks = 1 [1 / 0]
                print "second click"
                unview/only win
            ]
        ]]
    ]]
]
view win
print clicks
; expect stderr: ** Vado event error: divide-by-zero...
; expect: second click
; expect: 2
