; Facets after a style, in any order: text, size, colours, actions, keywords.
win: layout [
    b: button "Go" 120x30 red green [print "act"] [print "alt"] font-size 16 italic left bottom
    t: text "Hello" bold center middle wrap font-name "Courier"
    e: box edge [size: 3x3 color: 1.2.3] effect [gradient 0x1 0.0.0 255.255.255] rate 10
    f: field with [user-word: 42] hide data 7 feel [engage: func [f a e] [none]]
    k: key #"s" [print "key"]
    w: text "plain" para [origin: 5x5] font [color: 255.0.0] keycode 'f5
]
print [b/text b/size b/color b/colors b/font/size b/font/style b/font/align b/font/valign]
; expect: Go 120x30 255.0.0 255.0.0 0.255.0 16 italic left bottom
b/action b none b/alt-action b none
; expect: act
; expect: alt
print [t/font/style t/font/align t/font/valign t/para/wrap? t/font/name] ; expect: bold center middle true Courier
print [e/edge/size e/edge/color first e/effect e/rate] ; expect: 3x3 1.2.3 gradient 10
print [f/user-word f/visible? f/data function? get in f/feel 'engage]  ; expect: 42 false 7 true
print [k/keycode k/size k/visible?]     ; expect: s 0x0 false
print [w/para/origin w/font/color w/keycode]  ; expect: 5x5 255.0.0 f5
; a facet that changes a font leaves the style's font alone
proto: get-style 'button
print proto/font/size                   ; expect: 12
; text sizes follow the text and the font
a: layout [s: text "Hi" l: h1 "Hi"]
print [s/size l/size/y > s/size/y]      ; expect: 18x18 true
; words whose values are colours or texts may stand as facets
msg: "From a word"
layout [m: text msg navy]
print [m/text m/color]                  ; expect: From a word 0.0.128
