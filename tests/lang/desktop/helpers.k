; The face helpers answer for faces laid out without a window.
win: layout [across a: box 10x10 b: box 20x20 p: panel [c: box 5x5 d: box 5x5]]
print span? reduce [a b]                  ; expect: 20x20 38x20
print win-offset? d                       ; expect: 66x33
print screen-offset? d                    ; expect: 126x93
print in-window? win d                    ; expect: true
print in-window? win make face []         ; expect: false
print [overlap? a b overlap? a make a [offset: 25x25]] ; expect: false true
print confine 90x90 20x20 0x0 100x100     ; expect: 80x80
print [within? 5x5 0x0 10x10 within? 10x5 0x0 10x10 inside? 1x1 2x2 outside? 1x3 2x2] ; expect: true false true false
print brightness? white                   ; expect: 1.0
print [edge-size? a edge-size? make a [edge: make object! [size: 3x2]]] ; expect: 0x0 3x2
flag-face a tabbed
print [flag-face? a tabbed flag-face? b tabbed]  ; expect: true false
deflag-face a tabbed
print flag-face? a tabbed                 ; expect: false
centred: center-face make face [size: 24x8]
print centred/offset                      ; expect: 500x380
print viewed? win                         ; expect: false
k: layout [key #"x" [print "x"] f: field "a" g: area "b"]
found: find-key-face k #"x"
print found/style                         ; expect: key
clear-fields k
print [mold f/text mold g/text]           ; expect: "" ""
do-face a none
set-font a size 20 set-para a wrap? true set-edge a size 1x1
print [a/font/size a/para/wrap? a/edge/size]  ; expect: 20 true 1x1
print [leaf yello base-color orange]      ; expect: 0.128.0 255.240.120 200.200.200 255.150.10
x: make-face/spec/offset 'button ["Made" red] 5x5
print [x/text x/color x/offset x/style]   ; expect: Made 255.0.0 5x5 button
sheet: stylize [big: button 200x40 gold]
w: layout/styles [z: big "Z"] sheet
print [z/size z/color z/style]            ; expect: 200x40 255.205.40 button
w: layout [style tiny box 4x4 blue t1: tiny t2: tiny red]
print [t1/size t1/color t2/color]         ; expect: 4x4 0.0.255 255.0.0
w: layout [style tiny box 4x4 blue tiny "A" tiny red] ; the new name ends the style's facets
print [length? w/pane w/pane/1/text w/pane/1/color w/pane/2/color]  ; expect: 2 A 0.0.255 255.0.0
w: layout [do [print "laid"] text "x"]    ; expect: laid
print same? win find-window c             ; expect: true
dump-face layout/tight [h3 "Top" panel [info "in" 50x20]]
; expect: window 60x60 50x48 ""
; expect:     h3 0x0 33x20 "Top"
; expect:     panel 0x28 50x20 ""
; expect:         info 0x0 50x20 "in"
set-style 'button [font-size 20]
w: layout [y: button "Big"]
print y/font/size                         ; expect: 20
w: layout [f1: field t: text "x" f2: area f3: field]
print [same? f2 ctx-text/next-field f1 same? f1 ctx-text/back-field f2 none? ctx-text/next-field f3] ; expect: true true true
dump-pane layout/tight [box 5x5 text "t"]
; expect: box 0x0 5x5 ""
; expect: text 0x13 9x18 "t"
