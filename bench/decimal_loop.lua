-- Decimal arithmetic in a counted loop.
local s, x = 0.0, 0.0
for i = 1, 7000000 do x = x + 0.5; s = s + x * 0.25 end
print("checksum " .. math.floor(s))
