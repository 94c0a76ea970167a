; Every rated face gets every tick of its window's timer, which runs at the fastest rate
; in the window; a rate above 1000 a second asks for the fastest timer (10 ms).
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
wait 0.3
unview/all
print 20 <= length? ticks
print form copy/part ticks 6
fasts: 0
foreach tick ticks [if tick = 'fast [fasts: fasts + 1]]
print fasts * 2 = length? ticks
; expect: true
; expect: fast slow fast slow fast slow
; expect: true
