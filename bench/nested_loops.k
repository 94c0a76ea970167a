; Nested loops over blocks of blocks: a 180 x 180 matrix product's sum.
n: 180
rows: copy []
repeat i n [r: copy [] repeat j n [append r i + j // 7] append/only rows r]
total: 0
foreach a rows [
    repeat j n [
        k: 0
        foreach x a [k: k + 1 total: total + (x * pick pick rows k j)]
    ]
]
print ["checksum" total]
