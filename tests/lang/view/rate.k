; Every rated face gets every tick of its window's timer, which runs at the fastest rate
; in the window, whatever each face's own rate; a rate above 1000 a second gives the
; fastest timer (10 ms), not none. (The interval itself is checked by a unit test.)
; display: xvfb
ticks: copy []
fast: make face [
    offset: 0x0 size: 50x50 rate: 5000
    feel: make feel [engage: func [face action event] [if action = 'time [append ticks 'fast]]]
]
slow: make face [
    offset: 50x0 size: 50x50 rate: 1
    feel: make feel [engage: func [face action event] [if action = 'time [append ticks 'slow]]]
]
win: make face [text: "Rate" size: 100x50 pane: reduce [fast slow]]
view/new win
loop 1000 [if 6 <= length? ticks [break] wait 0.01]
unview/all
print form copy/part ticks 6
fasts: 0
foreach tick ticks [if tick = 'fast [fasts: fasts + 1]]
print fasts * 2 = length? ticks
; expect: fast slow fast slow fast slow
; expect: true
