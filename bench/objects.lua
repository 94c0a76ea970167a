-- Object field access and method calls.
local counter = { count = 0, step = 3 }
function counter:bump() self.count = self.count + self.step end
for i = 1, 9000000 do counter:bump() end
print("checksum " .. counter.count .. " " .. counter.step)
