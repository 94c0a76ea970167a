; Without a display each requester still builds its window face, then answers as when
; it is cancelled; confirm asks on the console instead.
; stdin: yes
; temp-dir
shown: func [/local w texts] [
    w: ctx-requesters/engine/last-window
    texts: copy []
    foreach face w/pane [if all [string? face/text not empty? face/text] [append texts face/text]]
    print [w/text w/size mold texts]
]
probe request "Go on?" shown
; expect: none
; expect: Question 356x112 ["?" "Go on?" "Yes" "No" "Cancel"]
probe request/ok/type ["Sure?" "Fine"] 'alert shown
; expect: none
; expect: Alert 248x112 ["!" "Sure?" "Fine" "Cancel"]
probe notify "Hello" shown
; expect: none
; expect: Information 140x112 ["i" "Hello" "OK"]
probe confirm "Leave? "                  ; expect: Leave? true
f: flash "Working..." shown              ; expect: Flash 100x58 ["Working..."]
probe request-text/title/default "Name:" "Bob" shown
; expect: none
; expect: Text 340x122 ["Name:" "Bob" "OK" "Cancel"]
probe request-pass/user/title "joe" "Log in" shown
; expect: none
; expect: Password 328x154 ["Log in" "User:" "joe" "Password:" "OK" "Cancel"]
probe request-pass/only shown
; expect: none
; expect: Password 328x122 ["Enter your password:" "Password:" "OK" "Cancel"]
probe request-list "Pick" ["a" "b"] shown
; expect: none
; expect: Pick 248x248 ["Pick" "OK" "Cancel"]
probe request-color/color 255.0.0 shown
; expect: none
; expect: Colour 366x148 ["Red" "Green" "Blue" "OK" "Cancel"]
probe request-date/date 1-Feb-2027 shown
; expect: none
; expect: Date 276x262 ["<" "February 2027" ">" "Mo" "Tu" "We" "Th" "Fr" "Sa" "Su" "1" "2" "3" "4" "5" "6" "7" "8" "9" "10" "11" "12" "13" "14" "15" "16" "17" "18" "19" "20" "21" "22" "23" "24" "25" "26" "27" "28" "OK" "Cancel"]
make-dir %req-dir/
make-dir %req-dir/inner/
write %req-dir/file.txt ""
probe request-dir/dir %req-dir/          ; expect: none
w: ctx-requesters/engine/last-window
print [w/text found? find w/pane/2/text "/req-dir/" mold w/pane/3/texts]
; expect: Choose a folder true ["../" "inner/"]
print error? try [request-dir/dir %no-such-folder/]   ; expect: true
long: request rejoin ["A long question " head insert/dup copy "" "that goes on " 30]
print ctx-requesters/engine/last-window/pane/2/size/x  ; expect: 360
request/type "x" 'odd
; expect error: ** Script error: message request: unknown kind of icon (info, help, alert or stop): odd
