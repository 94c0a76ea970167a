; Scrolling and resizing faces: scroll-para moves a text by a slider's position,
; scroll-face moves a single pane or the text, resize-face redraws what follows the size,
; scroll-drag steps a slider and runs its action.
win: layout [
    t: area 100x40 "one^/two^/three^/four^/five^/six"
    s: slider 100x16 [print ["moved to" value]]
    p: box 50x50
]
set-face/no-show s 1.0
scroll-para t s
print t/para/scroll/y < 0                 ; expect: true
proto: get-style 'area
print proto/para/scroll                   ; expect: 0x0
p/pane: make face [offset: 0x0 size: 10x10]
scroll-face/no-show p 5x7
print p/pane/offset                       ; expect: -5x-7
scroll-face/no-show t 0x20
print t/para/scroll                       ; expect: 0x-20
set-face/no-show s 0.0
old: copy s/effect
resize-face/no-show s 200x16
print [s/size old <> s/effect]            ; expect: 200x16 true
s/step: 0.25
scroll-drag s                             ; expect: moved to 0.25
scroll-drag/back s                        ; expect: moved to 0.0
pic: make image! [2x2 0.0.0]
print same? pic load-image pic            ; expect: true
