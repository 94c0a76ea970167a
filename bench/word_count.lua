-- Counts 200,000 pseudo-random words (20,000 distinct ones) in a table, then checksums
-- the counts in the order the words first came.
local x = 12345
local words = {}
for i = 1, 200000 do
    x = (x * 1103515245 + 12345) % 2147483648
    words[i] = "w" .. (x % 20000)
end
local counts, order = {}, {}
for _, w in ipairs(words) do
    local n = counts[w]
    if n then counts[w] = n + 1 else counts[w] = 1; order[#order + 1] = w end
end
local h = 0
for _, w in ipairs(order) do h = (h * 31 + counts[w]) % 1000000007 end
print("checksum " .. #order .. " " .. counts["w7"] .. " " .. h)
