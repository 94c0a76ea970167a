; break, return, exit and throw that leave an action or a feel with nothing to leave are
; stopped there and reported; the event loop goes on.
; display: xvfb
; drive: window KELPO - Stray
; drive: click 10 10
; drive: click 60 10
; drive: click 110 10
; drive: click 160 10
; drive: click 10 60
; drive: gone
win: make face [
    text: "Stray" size: 200x100
    pane: reduce [
        make face [offset: 0x0 size: 50x50 action: [print "one" break print "not here"]]
        make face [offset: 50x0 size: 50x50 action: [print "two" exit]]
        make face [offset: 100x0 size: 50x50 action: [print "three" throw 3]]
        make face [offset: 150x0 size: 50x50
            feel: make feel [engage: func [f a e] [if a = 'up [print "four" throw 4]]]]
        make face [offset: 0x50 size: 50x50 action: [print "five" unview/only win]]
    ]
]
view win
print "loop ended"
; expect: one
; expect: ** Vado action error: no-loop
; expect: two
; expect: ** Vado action error: no-loop
; expect: three
; expect: ** Vado action error: no-catch
; expect: four
; expect: five
; expect: loop ended
; expect stderr: ** Vado event error: no-catch
