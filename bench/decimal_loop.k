; Decimal arithmetic in a counted loop.
s: 0.0
x: 0.0
repeat i 7000000 [x: x + 0.5 s: s + (x * 0.25)]
print ["checksum" to integer! s]
