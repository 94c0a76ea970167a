; Fields inside a panel take typing as the window's own fields do, where they lie in the
; window; Enter runs their action and get-face reads what was typed.
; display: xvfb
; drive: window KELPO - Form
; drive: click 158 58
; drive: type Lovelace
; drive: click 60 58
; drive: type Ada
; drive: key Return
; drive: gone
win: layout [
    h3 "Name"
    panel [
        across
        first-name: field 100x24 [
            print [mold get-face first-name mold get-face last-name]
            unview/only win
        ]
        last-name: field 100x24
    ]
]
view/title win "Form"
; expect: "Ada" "Lovelace"
