# Matrix multiply: two 190 x 190 integer matrices, the product folded into a checksum.
n = 190
def make_matrix(seed):
    return [[(i * j + seed) % 10 for j in range(1, n + 1)] for i in range(1, n + 1)]
a = make_matrix(1)
b = make_matrix(2)
c = []
for i in range(n):
    row = []
    ai = a[i]
    for j in range(n):
        s = 0
        for k in range(n):
            s = s + ai[k] * b[k][j]
        row.append(s)
    c.append(row)
h = 0
for row in c:
    for v in row:
        h = (h * 31 + v) % 1000000007
print("checksum", h)
