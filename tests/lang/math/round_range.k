; round of a decimal answers an integer; one past the 64-bit range (or NaN) has no
; integer to be, and is out-of-range: it was the largest integer, or 0, as if right.
foreach n reduce [1e300 -1e19 9.3e18 1e308 * 10 square-root -1] [
    print [n get in disarm try [round n] 'id]
]
; expect: 1e+300 out-of-range
; expect: -1e+19 out-of-range
; expect: 9.3e+18 out-of-range
; expect: inf out-of-range
; expect: nan out-of-range
probe round -9.2e18                     ; expect: -9200000000000000000
probe round/ceiling 9.2e18              ; expect: 9200000000000000000
probe get in disarm try [round/to 1e300 10] 'id   ; expect: out-of-range
probe round/to 1e300 10.0               ; expect: 1e+300
probe round 2.5                         ; expect: 3
