; break, return and exit that leave an action or a feel with nothing to leave end it
; there, quietly, as at the console's prompt; a throw with no catch is stopped there and
; reported. The event loop goes on.
; display: xvfb
; drive: window KELPO - Stray
; drive: click 10 10
; drive: click 60 10
; drive: click 110 10
; drive: click 160 10
; drive: click 10 60
; drive: click 60 60
; drive: click 110 60
; drive: gone
win: make face [
    text: "Stray" size: 200x100
    pane: reduce [
        make face [offset: 0x0 size: 50x50 action: [print "one" break print "not here"]]
        make face [offset: 50x0 size: 50x50 action: [print "two" exit print "not here"]]
        make face [offset: 100x0 size: 50x50 action: [print "three" return 3 print "not here"]]
        make face [offset: 150x0 size: 50x50 action: [print "four" throw 4]]
        ; An engage ended by break counts as done: the face's action does not run.
        make face [offset: 0x50 size: 50x50 action: [print "not here"]
            feel: make feel [engage: func [f a e] [if a = 'up [print "five" break]]]]
        make face [offset: 50x50 size: 50x50
            feel: make feel [engage: func [f a e] [if a = 'up [print "six" throw 6]]]]
        make face [offset: 100x50 size: 50x50 action: [print "seven" unview/only win]]
    ]
]
view win
print "loop ended"
; expect: one
; expect: two
; expect: three
; expect: four
; expect: ** Vado action error: no-catch
; expect: five
; expect: six
; expect: seven
; expect: loop ended
; expect stderr: ** Vado event error: no-catch
