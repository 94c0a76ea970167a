; A field's text or a check box's mark set by the script and not shown yet is the face's
; until the user changes the control: events that follow (a click elsewhere) keep it,
; where they once put back what the control still showed; typing then takes over.
; display: xvfb
; drive: window KELPO - Kept
; drive: click 50 30
; drive: settle
; drive: click 160 30
; drive: settle
; drive: click 120 62
; drive: key ctrl+a
; drive: type typed
; drive: click 160 30
; drive: settle
; drive: close
; drive: gone
win: layout [
    across
    button "Set" [name/text: copy "from code" mark/data: true]
    button "Look" [print [mold name/text mark/data]]
    return
    name: field 200x24 "first"
    mark: check
]
view/title win "Kept"
print mold get-face name
; expect: "from code" true
; expect: "typed" true
; expect: "typed"
