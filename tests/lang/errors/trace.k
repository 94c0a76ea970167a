; With K2_TRACE set, a raised error shows the values around it before it is handled.
; env: K2_TRACE=1
probe type? try [a: 1 b: 2 1 / 0 c: 3]  ; expect: error!
; expect stderr: ** error 'divide-by-zero  ' near: a: 1 b: 2 1 / 0 c: 3
