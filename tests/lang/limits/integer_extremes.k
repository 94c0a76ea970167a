; Offsets, indexes and counts at the 64-bit extremes clip to the series; none wraps.
max: 9223372036854775807
min: -9223372036854775808
s: "abc"
probe skip s max                         ; expect: ""
probe skip s min                         ; expect: "abc"
probe at s max                           ; expect: ""
probe at tail s min                      ; expect: "abc"
probe index? skip s max                  ; expect: 4
probe pick s max                         ; expect: none
probe pick s min                         ; expect: none
probe pick [1 2 3] min                   ; expect: none
probe poke [1 2 3] max 0                 ; expect: none
probe poke copy s min #"x"               ; expect: none
probe copy/part s max                    ; expect: "abc"
probe copy/part tail s min               ; expect: "abc"
probe head remove/part tail copy s min   ; expect: "abc"
probe head insert/part copy s "xyz" max  ; expect: "xyzabc"
probe find/part s "c" max                ; expect: "c"
probe find/skip [1 2 3] 3 max            ; expect: [3]
probe reverse/part tail copy s min       ; expect: ""
probe pick 1.2.3 min                     ; expect: none
probe pick 1x2 min                       ; expect: none
probe loop min [1]                       ; expect: none
; integer arithmetic wraps, and the one division the processor traps on is answered
probe max + 1                            ; expect: -9223372036854775808
probe negate min                         ; expect: -9223372036854775808
probe min * -1                           ; expect: -9223372036854775808
probe min / -1                           ; expect: -9223372036854775808
probe remainder min -1                   ; expect: 0
