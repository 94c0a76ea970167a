; A canvas whose pane is a function finds the face under the pointer through it: the
; function answers a number for the point, then a face for the number, which becomes the
; target of the click.
; display: xvfb
; drive: window KELPO - Rows
; drive: click 30 50
; drive: gone
row: make face [offset: 0x40 size: 100x20 text: "row 3" action: func [face value] [
    print ["clicked" face/text]
    unview/only win
]]
asked: copy []
list: make face [
    offset: 0x0 size: 100x100
    pane: func [face id] [
        append asked type?/word id
        either pair? id [3] [either id = 3 [row] [none]]
    ]
]
win: make face [text: "Rows" size: 100x100 pane: reduce [list]]
view win
print mold copy/part find asked 'pair! 2
; expect: clicked row 3
; expect: [pair! integer!]
