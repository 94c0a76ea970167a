-- Matrix multiply: two 190 x 190 integer matrices, the product folded into a checksum.
local n = 190
local function make_matrix(seed)
    local m = {}
    for i = 1, n do
        local row = {}
        for j = 1, n do row[j] = (i * j + seed) % 10 end
        m[i] = row
    end
    return m
end
local a, b = make_matrix(1), make_matrix(2)
local c = {}
for i = 1, n do
    local row, ai = {}, a[i]
    for j = 1, n do
        local s = 0
        for k = 1, n do s = s + ai[k] * b[k][j] end
        row[j] = s
    end
    c[i] = row
end
local h = 0
for i = 1, n do for j = 1, n do h = (h * 31 + c[i][j]) % 1000000007 end end
print("checksum " .. h)
