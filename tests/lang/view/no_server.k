; A display that is named but has no server behind it is no display: every window
; operation fails quietly and the rest works, as without DISPLAY (no_display.k, run
; again here).
; env: DISPLAY=:4093
do %no_display.k
; expect: 1024x768
; expect: view returned
; expect: true
; expect: 255.0.0.0
; expect: 1
; expect: 0
