; find scans for one value with its own shortcuts (type first, text eight bytes at a
; time); a backward search from the tail with /last meets the same lowest match by the
; plain rule. The two must agree for every pair of values, with and without /case.
values: reduce [
    1 1.0 0 -0.0 2.5 $1 1x1 1.2.3 1.2.3.4 10:00 1-Jan-2000 none true false
    "a" "A" "ab" "aB" "abcdefgh" "ABCDEFGH" "abcdefghi" "ABCDEFGHI" "abcdefg@" "ABCDEFG`"
    "[" "{" "" %a %A <a> #a #{61} #{41} #"a" #"A" #"[" #"{"
    'a 'A to set-word! "a" to get-word! "a" to lit-word! "a" to refinement! "a"
    [a] [A] make paren! [a] 'a/b integer! string! word!
    make bitset! "a" "a^(E1)" "A^(C1)"
]
disagree: 0
checked: 0
foreach wanted values [
    foreach exact [false true] [
        forward: either exact [find/case values wanted] [find values wanted]
        backward: either exact [find/case/reverse/last tail values wanted] [find/reverse/last tail values wanted]
        forward: either forward [index? forward] [0]
        backward: either backward [index? backward] [0]
        if forward <> backward [disagree: disagree + 1 print [mold wanted exact forward backward]]
        checked: checked + 1
    ]
]
print [checked disagree]                  ; expect: 106 0

; The same values twice over make a block long enough for the hidden index, which
; must give the same first matches (and last ones, in the second copy).
big: append copy values values
size: length? values
disagree: 0
loop 2 [
    foreach wanted values [
        foreach exact [false true] [
            small: either exact [find/case values wanted] [find values wanted]
            small-last: either exact [find/case/last values wanted] [find/last values wanted]
            first-hit: either exact [find/case big wanted] [find big wanted]
            last-hit: either exact [find/case/last big wanted] [find/last big wanted]
            expected: either small [index? small] [0]
            if any [
                expected <> either first-hit [index? first-hit] [0]
                (either small-last [size + index? small-last] [0])
                    <> either last-hit [index? last-hit] [0]
            ] [disagree: disagree + 1 print [mold wanted exact]]
        ]
    ]
]
print disagree                            ; expect: 0
