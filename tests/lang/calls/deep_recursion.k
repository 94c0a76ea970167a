; Deep recursion works far beyond ten thousand calls; runaway recursion is an error.
depth: func [n] [either n = 0 [0] [1 + depth n - 1]]
print depth 10000                       ; expect: 10000
print depth 50000                       ; expect: 50000
runaway: func [n] [runaway n + 1]
probe get in disarm try [runaway 1] 'id ; expect: stack-overflow
print depth 100                         ; expect: 100
