# Sorts 1,000,000 pseudo-random integers and folds the sorted order into a checksum.
x = 12345
b = []
for i in range(1, 1000001):
    x = (x * 1103515245 + 12345) % 2147483648
    b.append(x)
b.sort()
h = 0
for v in b:
    h = (h * 31 + v) % 1000000007
print("checksum", b[0], b[-1], h)
