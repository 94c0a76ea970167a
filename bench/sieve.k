; A sieve of Eratosthenes: the primes up to 2,500,000, counted and summed.
n: 2500000
flags: make block! n
insert/dup flags true n
count: 0
sum: 0
i: 2
while [i <= n] [
    if pick flags i [
        count: count + 1
        sum: sum + i
        j: i * i
        while [j <= n] [poke flags j false j: j + i]
    ]
    i: i + 1
]
print ["checksum" count sum]
