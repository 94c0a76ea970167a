KELPO [
    title: "Graphics"
]

; The standard face: every word the face engine and the renderers read, with its
; default. Faces are made from it (make face [...]); the feel gains the words the
; renderers call.

system/standard/feel: feel: make feel [
    redraw: none
    pop-detect: none
]

system/standard/face: face: make face [
    feel: system/standard/feel
    style: none
    keycode: none
    parent-face: none
    visible?: true
]
