# A sieve of Eratosthenes: the primes up to 2,500,000, counted and summed.
n = 2500000
flags = [True] * (n + 1)
count = 0
total = 0
i = 2
while i <= n:
    if flags[i]:
        count += 1
        total += i
        j = i * i
        while j <= n:
            flags[j] = False
            j += i
    i += 1
print("checksum", count, total)
