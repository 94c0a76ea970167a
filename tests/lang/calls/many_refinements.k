; Past the 64th refinement each flag is still its own: giving one never sets another.
spec: copy []
repeat i 70 [append spec to-refinement join "r" i]
append spec [k]                         ; k is an argument of /r70
f: func spec [reduce [r1 r2 r65 r66 r70 k]]
probe f/r65                             ; expect: [none none true none none none]
probe f/r1                              ; expect: [true none none none none none]
probe f /r66                            ; expect: [none none none true none none]
probe f /r2 /r66                        ; expect: [none true none true none none]
probe f/r70 5                           ; expect: [none none none none true 5]
; a refinement written twice inline ends the call at the second
probe length? reduce [f /r65 /r65]      ; expect: 2
