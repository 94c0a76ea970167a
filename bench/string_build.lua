-- Building a long string by appending pieces.
local parts = {}
for i = 1, 3400000 do parts[#parts + 1] = "ab"; parts[#parts + 1] = tostring(i % 10) end
local s = table.concat(parts)
print("checksum " .. #s)
