-- Sorts 1,000,000 pseudo-random integers and folds the sorted order into a checksum.
local x = 12345
local b = {}
for i = 1, 1000000 do
    x = (x * 1103515245 + 12345) % 2147483648
    b[#b + 1] = x
end
table.sort(b)
local h = 0
for _, v in ipairs(b) do h = (h * 31 + v) % 1000000007 end
print("checksum " .. b[1] .. " " .. b[#b] .. " " .. h)
