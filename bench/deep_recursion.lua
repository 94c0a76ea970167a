-- Deep recursion: a 20,000-deep chain of calls, many times.
local function depth(n) if n == 0 then return 0 end return 1 + depth(n - 1) end
local total = 0
for _ = 1, 30 do total = total + depth(20000) end
print("checksum " .. total)
