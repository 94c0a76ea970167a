; Sorts 1,000,000 pseudo-random integers and folds the sorted order into a checksum.
x: 12345
b: copy []
repeat i 1000000 [
    x: x * 1103515245 + 12345 // 2147483648
    append b x
]
sort b
h: 0
foreach v b [h: h * 31 + v // 1000000007]
print ["checksum" first b last b h]
