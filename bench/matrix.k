; Matrix multiply: two 190 x 190 integer matrices, the product folded into a checksum.
n: 190
make-matrix: func [seed /local m row] [
    m: make block! n
    repeat i n [
        row: make block! n
        repeat j n [append row i * j + seed // 10]
        append/only m row
    ]
    m
]
a: make-matrix 1
b: make-matrix 2
c: make block! n
repeat i n [
    row: make block! n
    ai: pick a i
    repeat j n [
        s: 0
        repeat k n [s: s + ((pick ai k) * pick pick b k j)]
        append row s
    ]
    append/only c row
]
h: 0
foreach row c [foreach v row [h: h * 31 + v // 1000000007]]
print ["checksum" h]
