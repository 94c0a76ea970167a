# Key/value lookups: a dictionary of 64 pairs.
table = {"key" + str(i): i * i for i in range(1, 65)}
keys = ["key" + str(i) for i in range(1, 65)]
total = 0
for _ in range(135000):
    for k in keys:
        total = total + table[k]
print("checksum", total)
