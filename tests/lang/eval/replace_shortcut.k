; replace done in C++ gives what its body gives, series changed in place included: a
; copy made from its own spec and body (which has no shortcut) is the reference.
copy-of: func [f] [func third :f second :f]
reference: copy-of :replace
outcome: func [code] [
    code: try code
    either error? code [get in disarm code 'id] [:code]
]
same-outcome?: func [a b] [(mold/all :a) = (mold/all :b)]
targets: [
    "a-b-c-aa-B" %a/b/a.txt #{0102010201} [1 2 1 2 [1 2] 3] (a b a) <a b a> a@b.a
    "" [] "xyz"
]
searches: [
    "a" "A" "-" "aa" "" #"a" #"B" 1 [1 2] [] #{0102} #{} 2.0 'a [a b] none
]
replacements: ["" "Z" "zz" #"q" 7 [8 9] [] #{FF} none 'w]
wrong: 0
foreach refinements [[] [all] [case] [all case]] [
    path: to path! append copy [replace] refinements
    ref: to path! append copy [reference] refinements
    foreach target targets [
        foreach search searches [
            replacements-now: replacements
            ; A block searched for in a binary matches nothing wide and is left out.
            if all [binary? target block? :search] [replacements-now: [] ]
            foreach replacement replacements-now [
                a: copy/deep target b: copy/deep target
                got: outcome [do reduce [path 'a quote :search quote :replacement]]
                want: outcome [do reduce [ref 'b quote :search quote :replacement]]
                if not all [same-outcome? :got :want same-outcome? a b] [
                    wrong: wrong + 1
                    print ["differs:" mold path mold target mold :search mold :replacement
                        mold :got mold :want]
                ]
            ]
        ]
    ]
]
print wrong                                         ; expect: 0
; From a position, the part before it stays; the answer is the target at its position.
s: "a.b.c.d"
probe replace/all skip s 3 "." "-"                  ; expect: "-c-d"
probe s                                             ; expect: "a.b-c-d"
; A replacement that is the target itself runs the body, which sees the target as each
; step leaves it.
b: [1 2 1]
probe replace/all b 1 b                             ; expect: [2 1 2 2 1 2]
s: "ab"
probe replace/all s "a" s                           ; expect: "bb"
; A word of the body rebound is obeyed.
saved: :find
find: func [series value /case] [none]
probe replace "abc" "b" "x"                         ; expect: "abc"
find: :saved
probe replace "abc" "b" "x"                         ; expect: "axc"
; A long text with many matches is done in one pass.
s: make string! 200000
loop 20000 [append s "abcdef-x-"]
replace/all s "-x-" "+"
probe length? s                                     ; expect: 140000
