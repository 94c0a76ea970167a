; Fields inside a panel take typing as the window's own fields do, where they lie in the
; window, and a button inside it is pressed like the window's own.
; display: xvfb
; drive: window KELPO - Form
; drive: click 158 58
; drive: type Lovelace
; drive: click 60 58
; drive: type Ada
; drive: click 280 60
; drive: gone
win: layout [
    h3 "Name"
    panel [
        across
        first-name: field 100x24
        last-name: field 100x24
        button "Save" [
            print [mold get-face first-name mold get-face last-name]
            unview/only win
        ]
    ]
]
view/title win "Form"
; expect: "Ada" "Lovelace"
