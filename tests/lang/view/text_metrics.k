; Text measured by the built-in metrics model: size-text, caret-to-offset,
; offset-to-caret and textinfo. No window and no font: the same numbers everywhere.

face: func [t [string! none!] /with spec [block!] /local f] [
    f: make object! [text: none size: 200x100 font: none para: none]
    f/text: t
    either with [make f spec] [f]
]
courier: make object! [name: "Courier New" size: 12 style: none offset: 0x0]

; An empty text is one line of the size-12 height; each line feed adds a line, a
; trailing one too. "ab" is the advance of a and of b, less 2 of tracking.
probe size-text face ""                          ; expect: 0x14
probe size-text face "ab"                        ; expect: 16x14
probe size-text face "ab^/cd"                    ; expect: 16x28
probe size-text face "ab^/"                      ; expect: 16x28
probe size-text face none                        ; expect: 0x14
; A tab goes to the next stop, 40 by default or the paragraph's tabs; what follows it
; is no longer the first of the line.
probe size-text face "^-"                        ; expect: 40x14
probe size-text face "^-a"                       ; expect: 47x14
probe size-text face/with "^-^-" [para: make object! [tabs: 25 wrap?: false]] ; expect: 50x14
; Sizes scale the line height: 8 and 48 from the table, beyond it 53/48 of the size.
probe size-text face/with "" [font: make object! [size: 8]]   ; expect: 0x9
probe size-text face/with "" [font: make object! [size: 96]]  ; expect: 0x106
probe size-text face/with "" [font: make object! [size: 0]]   ; expect: 0x14
; Bold is wider: the size-12 bold "A" is 11 where the regular one is 10.
probe size-text face/with "A" [font: make object! [style: 'bold]]          ; expect: 11x14
probe size-text face/with "A" [font: make object! [style: [italic bold]]]  ; expect: 11x14
probe size-text face/with "A" [font: make object! [style: "Bold"]]         ; expect: 11x14
probe size-text face/with "A" [font: make object! [style: 'italic]]        ; expect: 10x14
; A fixed font measures 7 per character at size 12, whatever its name's case.
probe caret-to-offset face/with "abc" [font: courier] 4 ; expect: 21x0
courier/name: "my MONO font"
probe caret-to-offset face/with "iii" [font: courier] 4 ; expect: 21x0

; Wrapping, when the paragraph asks for it and the face is wider than 8: the width is
; the face's less the origin and margin. The word after the last space moves down with
; the character that did not fit, and the new line measures it: "Hello world" breaks
; at "l" (57 > 56) into "Hello " (28 wide) and "world" (32). A word longer than a line
; breaks before the character that does not fit.
wrapping: [para: make object! [origin: 2x2 margin: 2x2 tabs: 40 wrap?: true] size: 60x100]
probe size-text face/with "Hello world" wrapping        ; expect: 32x28
probe size-text face/with "Hello worldwide" wrapping    ; expect: 51x42
probe size-text face/with "Helloworldwide" wrapping     ; expect: 54x28
probe size-text face/with "Hello worldwide" [para: make object! [wrap?: false] size: 60x100] ; expect: 90x14

; caret-to-offset: the caret's line times the line height, and the plain advances
; before it on its line (no tracking), from the origin of para and font.
t: "ab^/cd"
probe caret-to-offset face t 1                   ; expect: 0x0
probe caret-to-offset face t 3                   ; expect: 18x0
probe caret-to-offset face t 5                   ; expect: 8x14
probe caret-to-offset face t find t "d"          ; expect: 8x14
probe caret-to-offset face t "d"                 ; expect: 0x0
probe caret-to-offset face/with t [para: make object! [origin: 4x5] font: make object! [offset: 1x1]] 1 ; expect: 5x6
; A caret beyond the text stands at its end.
probe caret-to-offset face t 100                 ; expect: 17x14
probe caret-to-offset face t -3                  ; expect: 0x0
probe caret-to-offset face/with "x" [text: 5] 1  ; expect: 0x0

; offset-to-caret passes a character while the advances before it and half its own
; (halved as an integer) stay within x; exactly the middle puts the caret after it.
; "a" is 9 wide: its middle is 4.
probe offset-to-caret face t 3x0                 ; expect: "ab^/cd"
probe offset-to-caret face t 4x0                 ; expect: "b^/cd"
probe offset-to-caret face t 500x0               ; expect: "^/cd"
probe offset-to-caret face t 4x14                ; expect: "d"
probe offset-to-caret face t 0x500               ; expect: ""
probe offset-to-caret face t -5x-5               ; expect: "ab^/cd"
probe index? offset-to-caret face next t 4x0     ; expect: 3
probe offset-to-caret face/with "x" [text: 5] 4x0 ; expect: 5

; textinfo fills in a line: its start, its length, its offset and its size.
info: make object! [start: none num-chars: none offset: none size: none]
t: "abc^/de^/f"
textinfo face t info 1
probe reduce [info/start info/num-chars info/offset info/size] ; expect: ["de^/f" 2 0x14 18x14]
textinfo face t info 0
probe reduce [info/start info/num-chars info/offset info/size] ; expect: ["abc^/de^/f" 3 0x0 26x14]
; A line beyond the last gives the last; a string of the text gives the line holding it.
textinfo face t info 9
probe reduce [info/start info/num-chars info/offset] ; expect: ["f" 1 0x28]
textinfo face t info find t "e"
probe reduce [info/start info/num-chars]         ; expect: ["de^/f" 2]
textinfo face t info "e"
probe info/num-chars                             ; expect: 3
textinfo face/with t [para: make object! [origin: 3x4]] info -1
probe info/offset                                ; expect: 3x4
; With no string to read, nothing is filled.
info/num-chars: 'untouched
probe textinfo face none info 0                  ; expect: none
probe info/num-chars                             ; expect: untouched

; The advance tables hold the model's sample widths exactly (a caret after one
; character stands at its advance).
samples: [
    8 regular [4 7 10 4 9 6 4]  12 regular [5 10 13 5 12 9 5]  12 bold [5 11 13 5 13 9 5]
    24 regular [9 18 25 7 22 15 9]  48 regular [17 36 49 15 44 31 17]  48 bold [17 40 50 18 48 32 18]
]
advances: func [size style /local f out] [
    f: face/with "" compose/deep [font: make object! [size: (size) style: (to lit-word! style)]]
    out: copy []
    foreach c " AWim0." [f/text: form c append out first caret-to-offset f 2]
    out
]
foreach [size style widths] samples [prin [size style ""] print widths = advances size style]
; expect: 8 regular true
; expect: 12 regular true
; expect: 12 bold true
; expect: 24 regular true
; expect: 48 regular true
; expect: 48 bold true
; Below 8 and above 48 the rows of 8 and 48 are scaled; characters outside the table
; measure as "?", and bold tracking at size 48 is -4.
probe advances 4 'regular                        ; expect: [2 3 5 2 4 3 2]
probe advances 96 'regular                       ; expect: [34 72 98 30 88 62 34]
f: face/with "é^(01)?" [font: make object! [size: 12]]
probe caret-to-offset f 4                        ; expect: 27x0
probe size-text face/with "AA" [font: make object! [size: 48 style: 'bold]] ; expect: 76x53

; Extreme sizes and offsets are measured without overflowing: sizes beyond 2^24 are
; taken as 2^24, pairs beyond 2^40 as 2^40.
probe size-text face/with "W" [font: make object! [size: 9223372036854775807]] ; expect: 17126741x18524842
far: face/with "ab^/cd" [para: make object! [origin: -9223372036854775807x-9223372036854775807 wrap?: true]]
probe offset-to-caret far 9223372036854775807x9223372036854775807 ; expect: ""
probe caret-to-offset far 3                      ; expect: -1099511627758x-1099511627776
