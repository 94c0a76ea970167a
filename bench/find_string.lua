-- Builds a text of 2,200,000 pseudo-random words, then finds every place where each of
-- a few patterns occurs (overlaps included) and checksums the positions.
local words = { "alpha ", "beta ", "gamma ", "delta ", "epsilon ", "zeta ", "eta ", "theta " }
local x = 12345
local parts = {}
for i = 1, 2200000 do
    x = (x * 1103515245 + 12345) % 2147483648
    if x % 97 == 0 then parts[#parts + 1] = "needle " else parts[#parts + 1] = words[x % 8 + 1] end
end
local s = table.concat(parts)
local count, h = 0, 0
for _, pattern in ipairs({ "needle needle", "theta e", "a b", "zeta zeta zeta", "needle" }) do
    local p = string.find(s, pattern, 1, true)
    while p do
        count = count + 1
        h = (h * 31 + p) % 1000000007
        p = string.find(s, pattern, p + 1, true)
    end
end
print("checksum " .. #s .. " " .. count .. " " .. h)
