; Counts 200,000 pseudo-random words (20,000 distinct ones) in a block of word and
; count pairs, then checksums the counts in the order the words first came.
x: 12345
words: make block! 200000
repeat i 200000 [
    x: x * 1103515245 + 12345 // 2147483648
    append words join "w" x // 20000
]
counts: make block! 40000
foreach w words [
    either pos: find counts w [poke pos 2 (second pos) + 1] [append counts reduce [w 1]]
]
h: 0
foreach [w n] counts [h: h * 31 + n // 1000000007]
print ["checksum" (length? counts) / 2 select counts "w7" h]
