; A set-path on a time's hour, minute or second changes it, as on a date's fields; it
; did nothing and answered the value, so the change was silently lost.
tm: 10:00
tm/hour: 11
probe tm                                ; expect: 11:00
tm/minute: 45
probe tm                                ; expect: 11:45
tm/second: 30.5
probe tm                                ; expect: 11:45:30.5
tm/second: 7
probe tm                                ; expect: 11:45:07
o: make object! [t: 1:02:03]
o/t/hour: 5
probe o/t                               ; expect: 5:02:03
b: [8:00]
b/1/minute: 15
probe b                                 ; expect: [8:15]
x: 23:59:59
x/minute: 60
probe x                                 ; expect: 24:00:59
probe get in disarm try [tm/day: 1] 'id ; expect: no-field
