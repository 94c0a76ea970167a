; The standard face that the graphics boot script leaves: every word the face engine
; and the renderers read, the global face and system/standard/face one object, and the
; image natives declared anew.

probe same? face system/standard/face  ; expect: true
probe same? face/feel system/standard/feel ; expect: true
words: [offset size text data state color image effect edge font para pane feel action
    rate style options keycode parent-face visible? draw flags parent alt-action actors]
probe collect [foreach w words [unless in face w [keep w]]] ; expect: []
probe reduce [face/size face/offset face/visible? face/style face/pane] ; expect: [100x100 0x0 true none []]
probe collect [foreach w [detect over engage redo redraw pop-detect] [unless in face/feel w [keep w]]] ; expect: []
; A face made from it renders like any object.
f: make face [size: 2x1 color: 1.2.3]
probe pick to image! f 2                ; expect: 1.2.3.0
probe reduce [native? :draw native? :rgb-to-hsv native? :hsv-to-rgb] ; expect: [true true true]
probe draw 1x1 [color 7.8.9]            ; expect: make image! [1x1 #{
                                        ; expect: 070809
                                        ; expect: }]
