# Builds a text of 2,200,000 pseudo-random words, then finds every place where each of
# a few patterns occurs (overlaps included) and checksums the positions.
words = ["alpha ", "beta ", "gamma ", "delta ", "epsilon ", "zeta ", "eta ", "theta "]
x = 12345
parts = []
for i in range(1, 2200001):
    x = (x * 1103515245 + 12345) % 2147483648
    parts.append("needle " if x % 97 == 0 else words[x % 8])
s = "".join(parts)
count = 0
h = 0
for pattern in ["needle needle", "theta e", "a b", "zeta zeta zeta", "needle"]:
    p = s.find(pattern)
    while p >= 0:
        count += 1
        h = (h * 31 + p + 1) % 1000000007
        p = s.find(pattern, p + 1)
print("checksum", len(s), count, h)
