; A small block that grows lets go of what its first values referred to: two hundred
; blocks that each held a megabyte string before growing keep none of those strings.
; limit-memory: 450
keep: copy []
loop 200 [
    b: copy []
    append b make string! 1000000
    append b 1
    append b 2
    remove b
    append/only keep b
]
recycle
print length? keep                          ; expect: 200
probe first keep                            ; expect: [1 2]
