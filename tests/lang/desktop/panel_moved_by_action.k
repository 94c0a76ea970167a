; A field in a panel that an action moves (no show) is drawn and typed into at its new
; place: it was clipped to where the panel had been, out of sight and out of reach.
; display: xvfb
; drive: window KELPO - Moved
; drive: click 40 162
; drive: settle
; drive: click 20 62
; drive: type abc
; drive: click 120 162
; drive: gone
win: layout [
    origin 0x0
    at 0x0 p: panel 200x40 [origin 0x0 f: field 150x24]
    at 0x150 button 80x24 "Move" [p/offset: 0x50]
    at 100x150 box 40x24 [print mold f/text unview/only win]
]
view/title win "Moved"
; expect: "abc"
