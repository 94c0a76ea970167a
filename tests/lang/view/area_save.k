; A button's action reads the whole text of an area, however long: 20,000 characters and
; one typed at the end are all saved.
; display: xvfb
; temp-dir
; drive: window KELPO - Editor
; drive: click 100 50
; drive: key ctrl+End
; drive: type !
; drive: click 60 215
; drive: gone
long-text: make string! 20000
repeat i 2000 [append long-text "abcdefghi^/"]
win: make face [
    text: "Editor" size: 300x240
    pane: reduce [
        make face [style: 'area offset: 10x10 size: 280x190 text: long-text color: 255.255.255]
        make face [
            style: 'button offset: 10x205 size: 100x24 text: "Save"
            action: func [face value] [
                write %saved.txt win/pane/1/text
                unview/only win
            ]
        ]
    ]
]
view win
saved: read %saved.txt
print length? saved
print last saved
print (copy/part saved 20000) = long-text
; expect: 20001
; expect: !
; expect: true
