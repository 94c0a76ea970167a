-- Nested loops over blocks of blocks: a 180 x 180 matrix product's sum.
local n = 180
local rows = {}
for i = 1, n do local r = {} for j = 1, n do r[#r + 1] = (i + j) % 7 end rows[#rows + 1] = r end
local total = 0
for _, a in ipairs(rows) do
    for j = 1, n do
        for k, x in ipairs(a) do total = total + x * rows[k][j] end
    end
end
print("checksum " .. total)
