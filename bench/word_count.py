# Counts 200,000 pseudo-random words (20,000 distinct ones) in a dictionary, then
# checksums the counts in the order the words first came.
x = 12345
words = []
for i in range(200000):
    x = (x * 1103515245 + 12345) % 2147483648
    words.append("w" + str(x % 20000))
counts = {}
for w in words:
    counts[w] = counts.get(w, 0) + 1
h = 0
for n in counts.values():
    h = (h * 31 + n) % 1000000007
print("checksum", len(counts), counts["w7"], h)
