; A field or a button inside a panel shows and takes clicks only within the panel, as the
; faces drawn there do: past the panel's edge the face beside it shows and is clicked.
; display: xvfb
; drive: window KELPO - Clipped
; drive: pixel 100 30 255.255.255
; drive: pixel 150 30 0.0.255
; drive: pixel 60 75 200.200.200
; drive: click 60 75
; drive: click 150 30
; drive: gone
win: layout [
    across
    panel 100x40 [origin 0x0 f: field 200x24 "wide" at 0x30 button "Far" 120x40 [print "far"]]
    box 100x40 0.0.255 [print ["box" mold f/text] unview/only win]
]
win/color: 200.200.200
view/title win "Clipped"
; expect: box "wide"
