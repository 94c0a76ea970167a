; A text list's data block is its rows: rows appended to it, or a new block put in it,
; show at the next show (the scroll bar's thumb appears once the rows outgrow the
; list), and a click picks what the row shows.
; display: xvfb
; drive: window KELPO - Rows
; drive: pixel 130 70 192.192.192
; drive: click 40 32
; drive: pixel 130 70 128.128.128
; drive: click 40 75
; drive: click 40 32
; drive: click 40 75
; drive: gone
rows: func [/local out] [out: copy [] foreach row l/pane [if row/style = 'list-row [append out row/text]] out]
win: layout [
    b: button "More" [
        either 1 = length? l/data [append l/data ["b" "c" "d"]] [l/data: ["x" "y"]]
        show l
    ]
    l: text-list 120x52 data ["a"] [
        print ["picked" value mold rows]
        if value = "y" [unview/only win]
    ]
]
view/title win "Rows"
; expect: picked b ["a" "b" "c"]
; expect: picked y ["x" "y" ""]
