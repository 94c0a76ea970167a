; inform shows a laid-out window as a pop-up and waits until it is hidden.
; display: xvfb
; drive: window KELPO - Note
; drive: click 50 30
; drive: gone
note: layout [button "OK" [hide-popup]]
inform/title note "Note"
print ["back" viewed? note]
; expect: back false
