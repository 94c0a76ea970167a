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
; the second click of a double click leaves its row picked, with Control too, and opens
; it: the alt-action runs, or the action when the list has none
layout [m: text-list 120x52 data ["a" "b" "c"] [print ["picked" value]] [print ["open" value]]]
press: func [face xy ctrl double] [
    face/feel/engage face 'down make object! compose [offset: (xy) control: (ctrl) double-click: (double)]
]
press m 10x20 false false               ; expect: picked b
press m 10x20 false true                ; expect: open b
press m 10x36 true false                ; expect: picked c
press m 10x36 true true                 ; expect: open c
print mold get-face m                   ; expect: ["b" "c"]
press l 10x20 false true                ; expect: picked b
; with the focus, Up and Down move the pick a row, scrolling it into view, and Enter opens
; the row picked last
keys: func [face ks] [foreach k ks [face/feel/engage face 'key make object! [key: k]]]
keys m [up #"^M"]                       ; expect: picked b
; expect: open b
reset-face/no-show l
keys l [#"^M" down down down down]      ; expect: picked a
; expect: picked b
; expect: picked c
; expect: picked d
print [l/sn mold rows mold get-face l]  ; expect: 1 ["b" "c" "d"] ["d"]
keys l [left up up up up]               ; expect: picked c
; expect: picked b
; expect: picked a
; expect: picked a
print [l/sn mold get-face l]            ; expect: 0 ["a"]

; new rows in data drop a pick that is gone, so the keys start again from the top;
; texts set directly show too, while data stays the block it was
l/data: ["x" "y"]
keys l [down]                           ; expect: picked x
l/texts: ["p" "q"]
l/update l
print [mold rows mold get-face l]       ; expect: ["p" "q" ""] []
probe (get in disarm try [layout [text-list data 5]] 'arg1)  ; expect: "layout: data of a list takes a block, not: 5"
