; with adds each new field when its walk meets the name, whether a set-word or a word
; brings it, so the fields keep the order they are written in.
probe first with make object! [a: 1] [b 2 d: 4]              ; expect: [self a b d]
probe first with make object! [a: 1] [e (5) c: b: 3 a: 0 f]  ; expect: [self a e c b f]
; A name the spec sets still means the new field everywhere in the spec.
o: with make object! [] [g: does [d] d: 4 h: d + 1]
probe reduce [o/g o/h]                                       ; expect: [4 5]
