; A text list shows as many rows as fit from its scroll index; a click picks a row (with
; Control it adds or drops one), a click on the bar pages; data sets the texts.
win: layout [l: text-list 120x52 data ["a" "b" "c" "d" "e" "f" "g"] [print ["picked" value]]]
click: func [xy ctrl] [
    l/feel/engage l 'down make object! compose [offset: (xy) control: (ctrl)]
]
rows: func [] [collect-rows: copy [] foreach row l/pane [if row/style = 'list-row [append collect-rows row/text]] collect-rows]
print [length? l/texts mold rows]       ; expect: 7 ["a" "b" "c"]
click 10x20 false                       ; expect: picked b
click 10x36 true                        ; expect: picked c
print mold get-face l                   ; expect: ["b" "c"]
click 10x20 true                        ; expect: picked b
print mold get-face l                   ; expect: ["c"]
click 110x45 false
print [l/sn mold rows]                  ; expect: 3 ["d" "e" "f"]
click 110x45 false
print [l/sn mold rows]                  ; expect: 4 ["e" "f" "g"]
click 110x5 false
print l/sn                              ; expect: 1
click 10x51 false
click 10x40 false                       ; expect: picked d
reset-face/no-show l
print [l/sn mold get-face l]            ; expect: 0 []
