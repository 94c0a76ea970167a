; A face given a rate after its window opened starts ticking once it is shown, as does a
; face drawn inside another; given none and shown, the window's timer stops.
; display: xvfb
ticks: copy []
ticking: func [name] [make feel compose/deep [
    engage: func [face action event] [if action = 'time [append ticks (to lit-word! name)]]
]]
inner: make face [offset: 5x5 size: 20x20 feel: ticking "inner"]
outer: make face [offset: 0x0 size: 50x50 feel: ticking "outer" pane: reduce [inner]]
win: make face [text: "Later" size: 100x50 pane: reduce [outer]]
view/new win
wait 0.05
print length? ticks
outer/rate: 20
show outer
loop 1000 [if not empty? ticks [break] wait 0.01]
print mold unique ticks
outer/rate: none
show outer
clear ticks
inner/rate: 20
show inner
loop 1000 [if not empty? ticks [break] wait 0.01]
print mold unique ticks
inner/rate: none
show inner
clear ticks
wait 0.2
print length? ticks
unview/all
; expect: 0
; expect: [outer]
; expect: [inner]
; expect: 0
