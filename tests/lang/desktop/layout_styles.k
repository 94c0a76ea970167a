; What each kind of style brings: a backdrop fills the window behind the others, an image
; takes its picture's size, a panel is a layout of its own sized to its faces, keys take
; no room, text sizes follow the font.
pic: make image! [30x10 255.0.0]
win: layout [
    backdrop navy
    i: image pic
    p: panel [across box 10x10 box 20x30]
    k: key #"a" [print "a"]
    t: sensor 5x5
]
print [win/pane/1/style win/pane/1/offset win/pane/1/size = win/size win/pane/1/color]
; expect: backdrop 0x0 true 0.0.128
print [i/size i/offset p/size p/offset t/offset k/size]
; expect: 30x10 20x20 38x30 20x38 20x76 0x0
print [length? p/pane same? p p/pane/1/parent-face]  ; expect: 2 true
sizes: copy []
foreach style [text label h3 h2 h1 title] [
    w: layout compose [x: (style) "Mm"]
    append sizes x/size/y
]
print sizes                                  ; expect: 18 18 20 24 31 31
w: layout [b: button "A label much wider than a button is"]
print b/size/x > 100                         ; expect: true
; every style that shows text has a font with a colour and a face colour or none
foreach [name proto] system/view/vld/master [
    if all [object? proto/font not tuple? proto/font/color] [print ["no font colour:" name]]
]
print "checked"                               ; expect: checked
; a backdrop's colour and gradient are the window's too, for faces that show through
w: layout [backdrop effect [gradient 0x1 1.2.3 4.5.6] text "x"]
print [w/color first w/effect]                ; expect: 200.200.200 gradient
w: layout [backdrop red]
print w/color                                 ; expect: 255.0.0
; inside a panel a check box draws its box and answers clicks itself
w: layout [panel [c: check "In" [print ["now" value]] r: radio "R"]]
c/feel/engage c 'up none                      ; expect: now true
c/feel/engage c 'up none                      ; expect: now false
set-face/no-show c true
img: to image! c
print pick img 14 * img/width + 5 + 1         ; expect: 255.255.255.0
print found? find mold c/effect "line 3x10 6x13 11x6" ; expect: true
; btn, tog and check-line are the short names of button, toggle and check
w: layout [a: btn "OK" b: tog "On" true c: check-line "C" d: button "OK" e: toggle "On" true]
print [a/style b/style c/style a/size = d/size b/size = e/size get-face b get-face c]
; expect: btn tog check-line true true true false
