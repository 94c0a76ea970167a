; Assigning through paths.
o: make object! [a: 1]
o/b: 2
probe o/b                               ; expect: 2
o/a: 10
probe o/a                               ; expect: 10
blk: [a 1 b 2]
blk/c: 3
probe blk                               ; expect: [a 1 b 2 c 3]
blk/a: 5
probe blk                               ; expect: [a 5 b 2 c 3]
blk/2: 'x
probe blk                               ; expect: [a x b 2 c 3]
p: 1x2
p/x: 2.5
probe p                                 ; expect: 3x2
p/Y: 7
probe p                                 ; expect: 3x7
t: 1.2.3
t/2: 9
probe t                                 ; expect: 1.9.3
d: 1-Jan-2000/10:00
d/time: none
probe d                                 ; expect: 1-Jan-2000
d/year: 2004
probe d                                 ; expect: 1-Jan-2004
s: copy "abc"
s/2: #"X"
probe s                                 ; expect: "aXc"
nested: make object! [inner: make object! [v: 1]]
nested/inner/v: 7
probe nested/inner/v                    ; expect: 7
probe get in disarm try [nested/none-here/v: 1] 'id   ; expect: no-field
probe get in disarm try [d/zone: "x"] 'id             ; expect: invalid-arg
; values beyond what a field holds saturate rather than wrap
big: 1x2
big/x: 1e300
probe big                               ; expect: 9223372036854775807x2
