-- Allocates and drops a million strings and tables; memory must stay bounded.
local kept = 0
for i = 1, 1000000 do
    local s = "item" .. i
    local b = { s, i }
    kept = kept + #s
end
print("checksum " .. kept)
