; Keeps the first of each of 100,000 pseudo-random values below 50,000, in order.
x: 12345
b: copy []
repeat i 100000 [
    x: x * 1103515245 + 12345 // 2147483648
    append b x // 50000
]
u: unique b
h: 0
foreach v u [h: h * 31 + v // 1000000007]
print ["checksum" length? u first u last u h]
