; Keeps the first of each of 1,000,000 pseudo-random values below 500,000, in order.
x: 12345
b: copy []
repeat i 1000000 [
    x: x * 1103515245 + 12345 // 2147483648
    append b x // 500000
]
u: unique b
h: 0
foreach v u [h: h * 31 + v // 1000000007]
print ["checksum" length? u first u last u h]
