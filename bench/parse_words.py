# Word counting over a generated 23 MB text with a regular expression; the same text and
# checksum line as parse_words.k.
import re

state = 42


def random_below(n):
    global state
    state = (state * 1103515245 + 12345) % 2147483648
    return state % n


alphabet = "abcdefghijklmnopqrstuvwxyz"
parts, size = [], 0
while size < 65536:
    for _ in range(1 + random_below(9)):
        parts.append(alphabet[random_below(26)])
        size += 1
    separator = random_below(16)
    s = ".\n" if separator == 0 else (", " if separator == 1 else " ")
    parts.append(s)
    size += len(s)
chunk = "".join(parts)
text = chunk * 360

words = letters = 0
for word in re.findall(r"[a-z]+", text):
    words += 1
    letters += len(word)
print(f"words {words} letters {letters} bytes {len(text)}")
