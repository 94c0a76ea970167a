; Day numbers, weekdays and year days around the calendar's corners.
days: [1-Jan-1970 31-Dec-1969 29-Feb-2000 31-Dec-2000 31-Dec-2001]
probe collect [foreach d days [keep d/weekday]]     ; expect: [4 3 2 7 1]
probe collect [foreach d days [keep d/yearday]]     ; expect: [1 365 60 366 365]
probe 1-Mar-0000                        ; expect: 1-Mar-0000
probe 29-Feb-2000 + 1                   ; expect: 1-Mar-2000
probe 1-Jan-1970 - 1                    ; expect: 31-Dec-1969
probe 1-Jan-2000/10:00 + 24:00          ; expect: 2-Jan-2000/10:00
probe 1-Jan-2000/0:00 - 0:00:01         ; expect: 31-Dec-1999/23:59:59
d: 1-Jan-2000/10:00+5:30
probe d/zone                            ; expect: 5:30
probe d/time                            ; expect: 10:00
probe d/date                            ; expect: 1-Jan-2000
d/time: none
probe d                                 ; expect: 1-Jan-2000
