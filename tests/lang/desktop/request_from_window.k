; A requester asked from a window's button answers there, and the window goes on; no
; pop-up is left behind.
; display: xvfb
; drive: window KELPO - Main
; drive: click 70 32
; drive: window KELPO - Text
; drive: type hi
; drive: key Return
; drive: gone
; drive: window KELPO - Main
; drive: click 70 32
; drive: window KELPO - Question
; drive: key Return
; drive: gone
; drive: window KELPO - Main
; drive: close
; drive: gone
n: 0
win: layout [button "Ask" [n: n + 1 either n = 1 [probe request-text] [probe request "Sure?"]]]
view/title win "Main"
print length? system/view/pop-list
; expect: "hi"
; expect: true
; expect: 0
