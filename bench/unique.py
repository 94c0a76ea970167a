# Keeps the first of each of 1,000,000 pseudo-random values below 500,000, in order.
x = 12345
b = []
for i in range(1, 1000001):
    x = (x * 1103515245 + 12345) % 2147483648
    b.append(x % 500000)
u = list(dict.fromkeys(b))
h = 0
for v in u:
    h = (h * 31 + v) % 1000000007
print("checksum", len(u), u[0], u[-1], h)
