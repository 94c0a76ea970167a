; Times and dates: carries between nanoseconds, seconds and days.
fails: func [code /local e] [
    e: disarm try code
    reduce [get in e 'id get in e 'arg1 get in e 'arg2]
]

probe 1:00 / 0:30               ; expect: 2
probe 1:00 / 0:07               ; expect: 8
probe 1:00 + 30                 ; expect: 1:00:30
probe 1:00 - 0.6                ; expect: 0:59:59
probe 1:00 * 1.5                ; expect: 1:30
probe 1:00 + 0:30               ; expect: 1:30
probe 0:30 - 1:00               ; expect: -0:30
probe 30 + 1:00                 ; expect: 1:00:30
probe 2 * 1:00                  ; expect: 2:00
probe 1:00 / 7                  ; expect: 0:08:34.285714285
; Nanoseconds carry into seconds both ways.
probe 0:00:00.5 + 0:00:00.5     ; expect: 0:00:01
probe 0:00:01 - 0:00:00.25      ; expect: 0:00:00.75
probe 0:00:00.25 - 0:00:00.5    ; expect: -0:00:00.25
probe 0:00:00.75 * 2            ; expect: 0:00:01.5
probe fails [1:00 / 0:00]       ; expect: [zero-divide none none]
probe fails [1:00 / 0]          ; expect: [zero-divide none none]
probe fails [1:00 * 1:00]       ; expect: [cannot-use multiply time!]
probe fails [1 - 1:00]          ; expect: [cannot-use subtract time!]
probe fails [1:00 // 2]         ; expect: [cannot-use remainder integer!]

; Dates move by days across months, leap days and years.
probe 1-Jan-2000 + 31           ; expect: 1-Feb-2000
probe 1-Mar-2000 - 1            ; expect: 29-Feb-2000
probe 1-Mar-1900 - 1            ; expect: 28-Feb-1900
probe 31-Dec-1999 + 1           ; expect: 1-Jan-2000
probe 5 + 1-Jan-2000            ; expect: 6-Jan-2000
probe 1-Feb-2000 - 1-Jan-2000   ; expect: 31
probe 1-Jan-2001 - 1-Jan-2000   ; expect: 366
probe 1-Jan-1970 - 1-Jan-2000   ; expect: -10957
; A time moves the time of day and carries whole days; the zone stays.
probe 1-Jan-2000/23:00 + 2:00   ; expect: 2-Jan-2000/1:00
probe 1-Jan-2000/1:00 - 2:00    ; expect: 31-Dec-1999/23:00
probe 1-Jan-2000/10:00 + 48:00  ; expect: 3-Jan-2000/10:00
probe 28-Feb-2000/12:00 + 36:00 ; expect: 1-Mar-2000/0:00
probe 1-Jan-2000/10:00+2:00 + 1:00  ; expect: 1-Jan-2000/11:00+2:00
probe 1:00 + 1-Jan-2000/23:30   ; expect: 2-Jan-2000/0:30
probe 1-Jan-2000/23:59:59.5 + 0:00:00.5  ; expect: 2-Jan-2000/0:00
probe 1-Jan-2000/10:00 + 1      ; expect: 2-Jan-2000/10:00
probe fails [1-Jan-2000 + 1:00] ; expect: [cannot-use add date!]
probe fails [1-Jan-2000 - 1:00] ; expect: [cannot-use subtract date!]
probe fails [1-Jan-2000 * 2]    ; expect: [cannot-use multiply integer!]
probe fails [1-Jan-2000 + 1.5]  ; expect: [cannot-use add decimal!]
probe fails [1-Jan-2000 + 1-Jan-2000]  ; expect: [cannot-use add date!]
