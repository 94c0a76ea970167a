-- Deep recursion: a 20,000-deep chain of calls, 600 times.
local function depth(n) if n == 0 then return 0 end return 1 + depth(n - 1) end
local total = 0
for _ = 1, 600 do total = total + depth(20000) end
print("checksum " .. total)
