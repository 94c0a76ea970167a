; Integer arithmetic in a counted loop.
h: 0
repeat i 8000000 [h: h * 31 + i // 1000003]
print ["checksum" h]
