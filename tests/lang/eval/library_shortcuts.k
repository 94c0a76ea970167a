; Library functions done again in C++ give what their bodies give: a copy of the
; function made from its own spec and body (which has no shortcut) is the reference.
reference: func third :append second :append
targets: [
    "abc" %dir/file #{0102} [a b] (p q) <tag> http://x.y/z me@x.y #iss
]
values: [1 "xy" [1 2] #"c" none 'w 2.5 #{FF} [] "" (3 4) 1x2 $1]
wrong: 0
foreach target targets [
    foreach value values [
        a: copy target b: copy target
        got: try [append a :value]
        want: try [reference b :value]
        if error? got [got: get in disarm got 'id]
        if error? want [want: get in disarm want 'id]
        if any [(mold/all :got) <> (mold/all :want) (mold/all a) <> (mold/all b)] [
            wrong: wrong + 1
            print ["differs:" mold target mold :value mold :got mold :want]
        ]
    ]
]
print wrong                                         ; expect: 0
; Refinements and positions behave as ever.
probe append/only [1] [2 3]                         ; expect: [1 [2 3]]
probe append/dup "a" "b" 3                          ; expect: "abbb"
probe append/part [1] [2 3 4] 2                     ; expect: [1 2 3]
probe head append next "abc" "d"                    ; expect: "abcd"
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
