; Library functions done again in C++ give what their bodies give: a copy of each
; function made from its own spec and body (which has no shortcut) is the reference.
copy-of: func [f] [func third :f second :f]
targets: [
    "abc" %dir/file #{0102} [a b] (p q) <tag> http://x.y/z me@x.y #iss 12 none 'w
]
values: [1 "xy" [1 2] [1 + 2 "z"] [[1 2] "x" #"y"] #"c" none 'w 2.5 #{FF} [] "" (3 4) 1x2 $1 10:30 1-Jan-2000]
; series met past their heads too
append targets reduce [next "abc" tail "ab" next [a b c] tail #{0102} next %dir/file]
wrong: 0
outcome: func [code] [
    code: try code
    either error? code [get in disarm code 'id] [:code]
]
same-outcome?: func [a b] [(mold/all :a) = (mold/all :b)]
foreach name [append repend join] [
    reference: copy-of get name
    foreach target targets [
        foreach value values [
            a: copy/deep reduce [target] b: copy/deep reduce [target]
            got: outcome [do reduce [name 'first 'a :value]]
            want: outcome [do reduce ['reference 'first 'b :value]]
            if not all [same-outcome? :got :want same-outcome? a b] [
                wrong: wrong + 1
                print ["differs:" name mold target mold :value mold :got mold :want]
            ]
        ]
    ]
]
foreach name [reform rejoin] [
    reference: copy-of get name
    foreach value join targets values [
        if not same-outcome? outcome [do reduce [name quote :value]]
            outcome [do reduce ['reference quote :value]] [
            wrong: wrong + 1
            print ["differs:" name mold :value]
        ]
    ]
    foreach target targets [
        foreach value values [
            block: reduce [target :value target]
            if not same-outcome? outcome [do reduce [name block]]
                outcome [do reduce ['reference block]] [
                wrong: wrong + 1
                print ["differs:" name mold block]
            ]
        ]
    ]
]
print wrong                                         ; expect: 0
; Refinements and positions behave as ever.
probe append/only [1] [2 3]                         ; expect: [1 [2 3]]
probe append/dup "a" "b" 3                          ; expect: "abbb"
probe append/part [1] [2 3 4] 2                     ; expect: [1 2 3]
probe head append next "abc" "d"                    ; expect: "abcd"
probe repend/only [1] [1 + 2]                       ; expect: [1 [3]]
; A word the body uses, rebound, is obeyed; put back, the shortcut serves again.
saved: :insert
insert: func [series value] [print ["insert of" mold :value] series]
probe append "x" "y"                                ; expect: insert of "y"
; expect: "x"
insert: :saved
probe append "x" "y"                                ; expect: "xy"
; A changed body is obeyed: here it only answers the series.
body: second :append
saved-body: copy body
insert clear body back tail saved-body
probe append "x" "y"                                ; expect: "x"
insert clear body saved-body
probe append "x" "y"                                ; expect: "xy"
