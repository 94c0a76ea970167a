; Word counting over a generated 23 MB text with parse. The same text and count come
; from parse_words.lua and parse_words.py; all three print the same checksum line.
state: 42
random-below: func [n] [
    state: state * 1103515245 + 12345 // 2147483648
    state // n
]
alphabet: "abcdefghijklmnopqrstuvwxyz"
chunk: make string! 70000
while [(length? chunk) < 65536] [
    loop 1 + random-below 9 [append chunk pick alphabet 1 + random-below 26]
    separator: random-below 16
    append chunk either separator = 0 [".^/"] [either separator = 1 [", "] [" "]]
]
text: make string! 360 * length? chunk
loop 360 [append text chunk]

letter: charset reduce [alphabet]
words: 0
letters: 0
parse/all text [
    any [
        copy word some letter (words: words + 1 letters: letters + length? word)
        | skip
    ]
]
print ["words" words "letters" letters "bytes" length? text]
