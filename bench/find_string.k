; Builds a text of 2,200,000 pseudo-random words, then finds every place where each of
; a few patterns occurs (overlaps included) and checksums the positions.
words: ["alpha " "beta " "gamma " "delta " "epsilon " "zeta " "eta " "theta "]
x: 12345
s: copy ""
repeat i 2200000 [
    x: x * 1103515245 + 12345 // 2147483648
    either x // 97 = 0 [append s "needle "] [append s pick words x // 8 + 1]
]
count: 0
h: 0
foreach pattern ["needle needle" "theta e" "a b" "zeta zeta zeta" "needle"] [
    p: s
    while [p: find p pattern] [
        count: count + 1
        h: h * 31 + (index? p) // 1000000007
        p: next p
    ]
]
print ["checksum" length? s count h]
