# Integer arithmetic in a counted loop.
h = 0
for i in range(1, 8000001):
    h = (h * 31 + i) % 1000003
print("checksum", h)
