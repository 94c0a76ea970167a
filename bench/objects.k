; Object field access and method calls.
counter: make object! [
    count: 0
    step: 3
    bump: func [] [count: count + step]
]
repeat i 9000000 [counter/bump]
print ["checksum" counter/count counter/step]
