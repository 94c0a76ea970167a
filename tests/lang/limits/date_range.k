; Dates run from year -2147483648 to 2147483647. Arithmetic past either end wrapped to a
; wrong year whose mold did not read back; it raises out-of-range.
last: 31-Dec-2147483647
probe last                                               ; expect: 31-Dec-2147483647
probe last - 1                                           ; expect: 30-Dec-2147483647
probe (load mold last - 400) = (last - 400)              ; expect: true
probe get in disarm try [last + 1] 'id                   ; expect: out-of-range
probe get in disarm try [31-Dec-2147483647/23:00 + 2:00] 'id          ; expect: out-of-range
probe get in disarm try [1-Jan-2000 + 9223372036854775807] 'id     ; expect: out-of-range
probe get in disarm try [1-Jan-2000 - 9223372036854775807] 'id     ; expect: out-of-range
probe get in disarm try [load "1-Jan-3000000000"] 'id    ; expect: out-of-range
d: 1-Jan-2000
probe get in disarm try [d/year: 2147483647 d/month: 13] 'id      ; expect: out-of-range
probe 1-Jan-2000 + 1                                     ; expect: 2-Jan-2000
