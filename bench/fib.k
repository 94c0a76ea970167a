; Recursive calls: the doubly recursive Fibonacci function.
fib: func [n] [either n < 2 [n] [(fib n - 1) + fib n - 2]]
print ["checksum" fib 34]
