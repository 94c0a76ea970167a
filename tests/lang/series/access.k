; Reading and writing single elements: the ordinals, last, pick and poke.
b: [a b c d e f g h i j k]
probe reduce [first b second b third b fourth b fifth b]   ; expect: [a b c d e]
probe reduce [sixth b seventh b eighth b ninth b tenth b]  ; expect: [f g h i j]
probe first next b                ; expect: b
probe tenth [1 2 3]               ; expect: none
probe first "abc"                 ; expect: #"a"
probe third next "abcd"           ; expect: #"d"
probe second #{0A0B}              ; expect: 11
probe first first [(x y)]         ; expect: x
probe second 'p/q                 ; expect: q
probe second []                   ; expect: none
probe first tail 'p/q             ; expect: none

; first raises at the tail of a string, binary, block or paren
probe get in disarm try [first []] 'id         ; expect: past-end
probe get in disarm try [first ""] 'id         ; expect: past-end
probe get in disarm try [first tail #{01}] 'id ; expect: past-end
s: "abc" t: next s clear s
probe get in disarm try [first t] 'id          ; expect: past-end
probe second t                    ; expect: none

; scalars have components
probe first 10x20                 ; expect: 10
probe second 10x20                ; expect: 20
probe third 10x20                 ; expect: none
probe first 1.2.3                 ; expect: 1
probe fourth 1.2.3                ; expect: none
probe first 1:30:15.5             ; expect: 1
probe second 1:30:15.5            ; expect: 30
probe third 1:30:15.5             ; expect: 15.5
probe third 0:0:7                 ; expect: 7.0
probe fourth 1:30:15              ; expect: none
probe first 1-Feb-2000            ; expect: 2000
probe second 1-Feb-2000           ; expect: 2
probe third 1-Feb-2000            ; expect: 1
probe first 5                     ; expect: none
probe first none                  ; expect: none

; functions: spec and body
f: func [a] [a + 1]
probe first :f                    ; expect: [a]
probe second :f                   ; expect: [a + 1]
probe third :f                    ; expect: [a]
probe fourth :f                   ; expect: none

; objects: words, values and set-word pairs; self leads and is not repeated
e: disarm try [first []]
set in e 'self e
w: first e
probe w/1                         ; expect: self
probe w/2                         ; expect: code
probe length? w                   ; expect: 9
probe same? e first second e      ; expect: true
probe second second e             ; expect: 315
probe copy/part third e 2         ; expect: [code: 315]
probe pick e 'id                  ; expect: past-end
probe pick e 'missing             ; expect: none
probe pick e 1                    ; expect: none
probe length? e                   ; expect: 9

; last looks at the tail, not the position, unless nothing is left
probe last [a b c]                ; expect: c
probe last next [a b c]           ; expect: c
probe last "abc"                  ; expect: #"c"
probe last #{0102}                ; expect: 2
probe last 'p/q                   ; expect: q
probe last 1.2.3.4                ; expect: 4
probe last []                     ; expect: none
probe last tail [a]               ; expect: none
probe last t                      ; expect: none
probe last 10x20                  ; expect: none

; pick counts from the position, 1-based; true is 1 and false 2
probe pick [a b c] 2              ; expect: b
probe pick next [a b c] 2         ; expect: c
probe pick [a b c] 0              ; expect: none
probe pick [a b c] -1             ; expect: none
probe pick [a b c] 4              ; expect: none
probe pick [a b c] 9223372036854775807 ; expect: none
probe pick next next [a b c] 9223372036854775807 ; expect: none
probe pick tail [a b c] 1         ; expect: none
probe pick skip [a b c] 5 1       ; expect: none
probe pick [a b] true             ; expect: a
probe pick [a b] false            ; expect: b
probe pick "abc" 3                ; expect: #"c"
probe pick #{0A0B} 1              ; expect: 10
probe pick 10x20 1                ; expect: 10
probe pick 10x20 false            ; expect: 20
probe pick 1.2.3 3                ; expect: 3
probe pick 1:30:15 2              ; expect: 30
probe pick 1-Feb-2000 4           ; expect: none
probe pick [a b] "1"              ; expect: none

; poke writes through every value over the series
b: [a b c]
c: next b
probe poke c 1 'x                 ; expect: x
probe b                           ; expect: [a x c]
probe poke b 0 'y                 ; expect: none
probe poke b 4 'y                 ; expect: none
probe poke next next b 9223372036854775807 'y ; expect: none
; a position left past the tail by a clear
s: [a b c] t: at s 3 clear s
probe pick t 1                    ; expect: none
probe poke t 1 'q                 ; expect: none
probe s                           ; expect: []
probe poke b true 'z              ; expect: z
probe b                           ; expect: [z x c]
s: "abc"
poke s 1 #"z"
probe s                           ; expect: "zbc"
poke s 2 66
probe s                           ; expect: "zBc"
poke s 3 [hello world]
probe s                           ; expect: "zBh"
poke s 1 "xyz"
probe s                           ; expect: "xBh"
poke s 2 1.5
probe s                           ; expect: "x1h"
poke s 3 ""
probe s                           ; expect: "x1h"
d: #{010203}
poke d 1 255
probe d                           ; expect: #{FF0203}
poke d 2 #"A"
probe d                           ; expect: #{FF4103}
poke d 3 256 + 7
probe d                           ; expect: #{FF4107}
probe poke 1.2.3 2 9              ; expect: 2
probe poke 10x20 2 0              ; expect: 20
probe poke 1:30:15 1 0            ; expect: 1
probe poke 1.2.3 5 9              ; expect: none
probe poke 5 1 1                  ; expect: none
