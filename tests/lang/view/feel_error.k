; An error inside a feel function is reported on standard error, and the window stays
; open: the next click is handled. An engage that fails on up counts as no engage: the
; face's action runs.
; display: xvfb
; drive: window KELPO - Errors
; drive: click 120 30
; drive: click 30 30
; drive: click 30 30
; drive: gone
clicks: 0
win: make face [
    text: "Errors" size: 170x80
    pane: reduce [
        make face [
            size: 60x60 offset: 10x10
            feel: make feel [engage: func [face action event] [
                if action = 'down [
                    clicks: clicks + 1
                    if clicks = 1 [1 / 0]
                    print "second click"
                    unview/only win
                ]
            ]]
        ]
        make face [
            size: 60x60 offset: 100x10
            feel: make feel [engage: func [face action event] [if action = 'up [first []]]]
            action: func [face value] [print ["action after the error" value]]
        ]
    ]
]
view win
print clicks
; expect stderr: ** Vado event error: past-end...
; expect stderr: ** Vado event error: divide-by-zero...
; expect: action after the error none
; expect: second click
; expect: 2
