; Functions added by insert-event-func see the events of laid-out windows first: one that
; answers none keeps the window open against a close; once removed, the close goes through.
; display: xvfb
; drive: window KELPO - Events
; drive: close
; drive: click 50 30
; drive: close
; drive: gone
guard: insert-event-func [
    print ["event" event/type]
    either event/type = 'close [none] [event]
]
win: layout [button "Unguard" [remove-event-func :guard print "removed"]]
view/title win "Events"
print "closed"
; expect: event close
; expect: removed
; expect: closed
