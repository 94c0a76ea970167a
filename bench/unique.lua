-- Keeps the first of each of 1,000,000 pseudo-random values below 500,000, in order.
local x = 12345
local b = {}
for i = 1, 1000000 do
    x = (x * 1103515245 + 12345) % 2147483648
    b[#b + 1] = x % 500000
end
local seen, u = {}, {}
for _, v in ipairs(b) do
    if not seen[v] then
        seen[v] = true
        u[#u + 1] = v
    end
end
local h = 0
for _, v in ipairs(u) do h = (h * 31 + v) % 1000000007 end
print("checksum " .. #u .. " " .. u[1] .. " " .. u[#u] .. " " .. h)
