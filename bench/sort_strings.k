; Sorts 100,000 distinct strings ("k" and a number) and checksums the sorted order.
x: 12345
b: copy []
repeat i 100000 [
    x: x * 1103515245 + 12345 // 2147483648
    append b append copy "k" form x // 1000000 * 100000 + i
]
sort b
h: 0
foreach s b [h: h * 31 + (to-integer next s) // 1000000007]
print ["checksum" first b last b h]
