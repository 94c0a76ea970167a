# Nested loops over blocks of blocks: a 180 x 180 matrix product's sum.
n = 180
rows = [[(i + j) % 7 for j in range(1, n + 1)] for i in range(1, n + 1)]
total = 0
for a in rows:
    for j in range(n):
        for k, x in enumerate(a):
            total = total + x * rows[k][j]
print("checksum", total)
