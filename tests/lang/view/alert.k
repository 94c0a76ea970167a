; alert shows its message in a window of its own, captioned KELPO/Vado, and returns when
; the user presses Enter or Escape or closes it; no timer ticks while it is open.
; display: xvfb
; drive: window KELPO - Main
; drive: click 30 30
; drive: window KELPO/Vado
; drive: key Return
; drive: gone
; drive: window KELPO/Vado
; drive: key Escape
; drive: gone
; drive: window KELPO/Vado
; drive: close
; drive: gone
ticks: 0
win: make face [
    text: "Main" size: 200x100
    pane: reduce [
        make face [
            offset: 100x10 size: 50x50 rate: 100
            feel: make feel [engage: func [face action event] [
                if action = 'time [ticks: ticks + 1]
            ]]
        ]
        make face [
            offset: 10x10 size: 50x50
            action: func [face value] [
                before: ticks
                alert "Hello"
                print ["first alert closed" ticks = before]
                alert 42
                print "second alert closed"
                alert [1 2]
                print "third alert closed"
                unview/only win
            ]
        ]
    ]
]
view win
; expect: first alert closed true
; expect: second alert closed
; expect: third alert closed
