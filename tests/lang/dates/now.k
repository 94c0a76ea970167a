; now and its refinements agree with one another.
n: now
probe date? n                           ; expect: true
probe n/year = now/year                 ; expect: true
probe now/date = n/date                 ; expect: true
probe now/time = none                   ; expect: false
probe time? now/zone                    ; expect: true
probe integer? now/weekday              ; expect: true
probe (now/weekday >= 1) and (now/weekday <= 7)   ; expect: true
d: now/date
probe d/time                            ; expect: none
