; random: ranges, seeding by path and by row, and the secure source.
probe random 0                  ; expect: 0
probe random -5                 ; expect: 0
probe random 1                  ; expect: 1
probe random 1x1                ; expect: 1x1
probe random 0.0.1              ; expect: 0.0.0
probe random "abc"              ; expect: "abc"

; The same seed gives the same sequence, whichever way it is given.
random/seed 42
a: reduce [random 1000000 random 1000000 random 1000000]
random/seed 42
b: reduce [random 1000000 random 1000000 random 1000000]
probe a = b                     ; expect: true
random/seed 43
probe a = reduce [random 1000000 random 1000000 random 1000000]  ; expect: false
probe random/seed 42            ; expect: none

in-range: func [value low high] [all [value >= low value <= high]]
probe in-range random 6 1 6     ; expect: true
probe in-range random/secure 6 1 6  ; expect: true
probe in-range random 2.0 0 2.0 ; expect: true
t: random 0.0.10
probe t/1                       ; expect: 0
probe in-range t/3 0 9          ; expect: true
; Large ranges are reachable, not cut to fifteen bits.
probe (random 1000000000000) > 100000 ; expect: true
