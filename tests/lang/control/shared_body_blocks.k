; A loop body whose blocks are shared at every level binds in time linear in its size.
b: [x]
loop 40 [b: reduce [b b]]
n: 0
foreach x [1 2] compose/only [(b) n: n + x]
probe n                                 ; expect: 3
; a body that contains itself
c: [probe y]
append/only c c
foreach y [5] c                         ; expect: 5
