# Building a long string by appending pieces.
parts = []
for i in range(1, 3400001):
    parts.append("ab")
    parts.append(str(i % 10))
s = "".join(parts)
print("checksum", len(s))
