# Allocates and drops 2.4 million strings and lists; memory must stay bounded.
kept = 0
for i in range(1, 2400001):
    s = "item" + str(i)
    b = [s, i]
    kept = kept + len(s)
print("checksum", kept)
