; K2_SETTRACE reports assignments to a few watched words.
; env: K2_SETTRACE=1
track: 1
other: 2
probe track + other                         ; expect: 3
; expect stderr: SET track wc=(nil) Current=...
