-- Word counting over a generated 23 MB text with Lua patterns; the same text and
-- checksum line as parse_words.k.
local state = 42
local function random_below(n)
    state = (state * 1103515245 + 12345) % 2147483648
    return state % n
end
local alphabet = "abcdefghijklmnopqrstuvwxyz"
local parts, size = {}, 0
while size < 65536 do
    for _ = 1, 1 + random_below(9) do
        local i = 1 + random_below(26)
        parts[#parts + 1] = alphabet:sub(i, i)
        size = size + 1
    end
    local separator = random_below(16)
    local s = separator == 0 and ".\n" or (separator == 1 and ", " or " ")
    parts[#parts + 1] = s
    size = size + #s
end
local chunk = table.concat(parts)
local text = chunk:rep(360)

local words, letters = 0, 0
for word in text:gmatch("%a+") do
    words = words + 1
    letters = letters + #word
end
print(string.format("words %d letters %d bytes %d", words, letters, #text))
