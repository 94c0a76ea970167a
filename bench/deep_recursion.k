; Deep recursion: a 20,000-deep chain of calls, 600 times.
depth: func [n] [either n = 0 [0] [1 + depth n - 1]]
total: 0
loop 600 [total: total + depth 20000]
print ["checksum" total]
