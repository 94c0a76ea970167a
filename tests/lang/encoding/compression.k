; compress and decompress: zlib streams with the input length appended; corrupt or
; cut-short streams give none, the trailer is never checked.
probe compress "hello"                  ; expect: #{789CCB48CDC9C90700062C021505000000}
probe compress ""                       ; expect: #{789C03000000000100000000}
probe decompress compress "hello"       ; expect: "hello"
probe decompress compress ""            ; expect: ""
probe decompress compress next "xyz"    ; expect: "yz"
probe decompress compress #{616263}     ; expect: "abc"
text: head insert/dup copy "" "all work and no play " 5000
packed: compress text
probe (length? packed) < 1000           ; expect: true
probe equal? text decompress packed     ; expect: true

; streams from other writers: no appended length, a stored block, a false trailer
probe decompress #{789CCB48CDC9C90700062C0215} ; expect: "hello"
probe decompress #{7801010500FAFF68656C6C6F}   ; expect: "hello"
probe decompress #{789CCB48CDC9C9070000000000} ; expect: "hello"

; not a stream, not a whole one, or one that needs a preset dictionary
probe decompress #{00}                  ; expect: none
probe decompress #{78}                  ; expect: none
probe decompress #{789C}                ; expect: none
probe decompress #{789CCB48CDC9}        ; expect: none
probe decompress #{789C07}              ; expect: none
probe decompress #{7801010500FAFF6865}  ; expect: none
probe decompress #{78BB1A0B045DCB4030011A0B045D} ; expect: none

; other values come back unchanged
probe compress 12                       ; expect: 12
probe decompress "abc"                  ; expect: "abc"

; the natives that transform nothing
probe encloak "abc" "key"               ; expect: "abc"
probe decloak "abc" "key"               ; expect: "abc"
probe protect 'x                        ; expect: x
probe unprotect 'x                      ; expect: x
