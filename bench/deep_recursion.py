# Deep recursion: a 20,000-deep chain of calls, 600 times.
import sys
sys.setrecursionlimit(100000)
def depth(n):
    return 0 if n == 0 else 1 + depth(n - 1)
total = 0
for _ in range(600):
    total = total + depth(20000)
print("checksum", total)
