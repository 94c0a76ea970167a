; The input requesters answer what is typed, clicked or picked: text, a user name and
; a password that shows as stars and stays off the clipboard, a list item (clicked and
; OK, double-clicked, or picked with the arrow keys and Enter), a colour, a date in the
; next month, a folder below.
; display: xvfb
; temp-dir
; drive: window KELPO - Text
; drive: type Ann
; drive: key Return
; drive: gone
; drive: window KELPO - Text
; drive: type more
; drive: key Escape
; drive: gone
; drive: window KELPO - Password
; drive: type joe
; drive: key Return
; drive: type secret
; drive: key ctrl+a
; drive: key ctrl+c
; drive: key shift+Tab
; drive: key End
; drive: key ctrl+v
; drive: key Tab
; drive: key Return
; drive: gone
; drive: window KELPO - Pick
; drive: click 60 72
; drive: click 70 216
; drive: gone
; drive: window KELPO - Pick
; drive: double 60 88
; drive: gone
; drive: window KELPO - Pick
; drive: key Down
; drive: key Down
; drive: key Down
; drive: key Up
; drive: key Return
; drive: gone
; drive: window KELPO - Colour
; drive: click 150 28
; drive: key Return
; drive: gone
; drive: window KELPO - Date
; drive: click 228 32
; drive: click 172 79
; drive: gone
; drive: window KELPO - Date
; drive: key Return
; drive: gone
; drive: window KELPO - Choose a folder
; drive: click 60 104
; drive: settle
; drive: key Return
; drive: gone
probe request-text                                       ; expect: "Ann"
probe request-text/default "Some"                        ; expect: none
probe request-pass                                       ; expect: ["joe" "secret"]
probe request-list "Pick" ["a" "b" "c"]                  ; expect: "b"
probe request-list "Pick" ["a" "b" "c"]                  ; expect: "c"
probe request-list "Pick" ["a" "b" "c"]                  ; expect: "b"
probe request-color                                      ; expect: 0.255.255
probe request-date/date 13-Dec-2026                      ; expect: 1-Jan-2027
probe request-date/date 29-Feb-2028                      ; expect: 29-Feb-2028
make-dir %req-dir/
make-dir %req-dir/inner/
print (request-dir/dir %req-dir/) = dirize clean-path %req-dir/inner/  ; expect: true
