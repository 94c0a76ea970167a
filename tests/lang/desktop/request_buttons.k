; The question requesters answer by a click, by Enter (the default button), by Escape
; or by closing the window (a cancel), and by running out of time.
; display: xvfb
; drive: window KELPO - Question
; drive: grab /tmp/shots/question.png
; drive: click 180 80
; drive: gone
; drive: window KELPO - Stop
; drive: key Return
; drive: gone
; drive: window KELPO - Question
; drive: key Escape
; drive: gone
; drive: window KELPO - Information
; drive: close
; drive: gone
; drive: window KELPO - Confirm
; drive: grab /tmp/shots/confirm.png
; drive: click 180 80
; drive: gone
; drive: window KELPO - Confirm
; drive: key Escape
; drive: gone
; drive: window KELPO - Flash
; drive: grab /tmp/shots/flash.png
; drive: window KELPO - Information
; drive: key Return
; drive: gone
probe request "Go on?"                                  ; expect: false
probe request/ok/type ["Sure?" "Fine" "Nope"] 'stop     ; expect: true
probe request/confirm "Really?"                          ; expect: none
probe notify "Hello"                                     ; expect: none
probe confirm/with "Save?" ["Save" "Drop"]               ; expect: false
probe confirm "Leave?"                                   ; expect: false
probe request/timeout "Waits a moment" 0.2               ; expect: none
f: flash "Working..."
print [f/text viewed? f]                                 ; expect: Flash true
probe notify "Done"                                      ; expect: true
unview/only f
print [viewed? f length? system/view/pop-list]           ; expect: false 0
