; alert's box is as tall as the lines its message is painted in: a message that wraps
; over many lines shows every one of them whole, the last included.
; display: xvfb
; drive: window KELPO - Main
; drive: click 30 30
; drive: window KELPO/Vado
; drive: grab long.png
; drive: key Return
; drive: gone
message: copy ""
loop 200 [append message "word "]
append message "^/word"
win: make face [
    text: "Main" size: 200x100
    pane: reduce [make face [offset: 10x10 size: 50x50 action: [alert message unview/only win]]]
]
view win
shot: load join to-file get-env "KELPO_DRIVER_DIR" %/long.png
; The bands of rows with ink, left of the OK button: one per line, all alike.
bands: copy []
inked?: func [y /local p] [
    repeat x 230 [p: pick shot y * shot/size/x + x + 10 if p/1 < 128 [return true]]
    false
]
height: 0
repeat y shot/size/y [
    either inked? y - 1 [height: height + 1] [if height > 0 [append bands height height: 0]]
]
print shot/size/x
print length? bands
print 1 = length? unique bands
; expect: 640
; expect: 12
; expect: true
