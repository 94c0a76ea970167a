; A panel hidden inside another panel hides the field and the button it holds: they are
; neither drawn nor clicked nor typed into until it is shown again, and a field hidden by
; itself likewise.
; display: xvfb
; drive: window KELPO - Nested
; drive: pixel 100 32 255.255.255
; drive: click 260 30
; drive: pixel 100 32 200.200.200
; drive: click 100 32
; drive: type lost
; drive: click 40 60
; drive: click 260 30
; drive: pixel 100 32 255.255.255
; drive: click 100 32
; drive: key End
; drive: type kept
; drive: click 260 62
; drive: click 100 32
; drive: type gone
; drive: click 260 62
; drive: click 40 60
; drive: gone
win: layout [
    across
    panel 200x100 [
        origin 0x0
        sub: panel 180x60 [origin 0x0 f: field 150x24 "in sub" b: button "B" 40x24 [print mold f/text unview/all]]
    ] edge [size: 1x1]
    below
    button "Sub" [sub/visible?: not sub/visible? show sub]
    button "Field" [f/visible?: not f/visible? show f]
]
view/title win "Nested"
; expect: "in subkept"
