; The question requesters answer by a click, by Enter (the default button), by Escape
; or by closing the window (a cancel), and by running out of time.
; display: xvfb
; drive: window KELPO - Question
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
; drive: click 180 80
; drive: gone
; drive: window KELPO - Confirm
; drive: key Escape
; drive: gone
; drive: window KELPO - Information
; drive: place 100 80
; drive: key Return
; drive: gone
; drive: window KELPO - Flash
; drive: place 10 10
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
probe request/only/offset "Placed" 100x80               ; expect: true
f: flash/offset "Working..." 10x10
print [f/text viewed? f]                                 ; expect: Flash true
probe notify "Done"                                      ; expect: true
unview/only f
print [viewed? f length? system/view/pop-list]           ; expect: false 0
