-- A sieve of Eratosthenes: the primes up to 2,500,000, counted and summed.
local n = 2500000
local flags = {}
for i = 1, n do flags[i] = true end
local count, sum = 0, 0
local i = 2
while i <= n do
    if flags[i] then
        count = count + 1
        sum = sum + i
        local j = i * i
        while j <= n do
            flags[j] = false
            j = j + i
        end
    end
    i = i + 1
end
print("checksum " .. count .. " " .. sum)
