-- Integer arithmetic in a counted loop.
local h = 0
for i = 1, 8000000 do h = (h * 31 + i) % 1000003 end
print("checksum " .. h)
