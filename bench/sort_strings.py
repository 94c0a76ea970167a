# Sorts 100,000 distinct strings ("k" and a number) and checksums the sorted order.
x = 12345
b = []
for i in range(1, 100001):
    x = (x * 1103515245 + 12345) % 2147483648
    b.append("k" + str((x % 1000000) * 100000 + i))
b.sort()
h = 0
for s in b:
    h = (h * 31 + int(s[1:])) % 1000000007
print("checksum", b[0], b[-1], h)
