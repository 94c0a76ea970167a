-- Key/value lookups: a table of 64 pairs.
local tbl = {}
for i = 1, 64 do tbl["key" .. i] = i * i end
local keys = {}
for i = 1, 64 do keys[#keys + 1] = "key" .. i end
local total = 0
for _ = 1, 135000 do for _, k in ipairs(keys) do total = total + tbl[k] end end
print("checksum " .. total)
