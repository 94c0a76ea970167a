-- Sorts 100,000 distinct strings ("k" and a number) and checksums the sorted order.
local x = 12345
local b = {}
for i = 1, 100000 do
    x = (x * 1103515245 + 12345) % 2147483648
    b[#b + 1] = "k" .. ((x % 1000000) * 100000 + i)
end
table.sort(b)
local h = 0
for _, s in ipairs(b) do h = (h * 31 + math.tointeger(tonumber(s:sub(2)))) % 1000000007 end
print("checksum " .. b[1] .. " " .. b[#b] .. " " .. h)
