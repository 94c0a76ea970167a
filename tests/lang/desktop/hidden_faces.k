; A face laid out with hide gets no window of its own: a click where it would be does
; nothing, until its visible? is set and it is shown.
; display: xvfb
; drive: window KELPO - Hidden
; drive: click 170 30
; drive: click 60 30
; drive: click 170 30
; drive: gone
win: layout [
    across
    button "Show" [print "showing" h/visible?: true show h]
    h: button "Hidden" hide [print "pressed" unview/only win]
]
view/title win "Hidden"
; expect: showing
; expect: pressed
