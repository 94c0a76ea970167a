-- Allocates and drops 2.4 million strings and tables; memory must stay bounded.
local kept = 0
for i = 1, 2400000 do
    local s = "item" .. i
    local b = { s, i }
    kept = kept + #s
end
print("checksum " .. kept)
