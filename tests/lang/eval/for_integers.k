; for counts integers with the native loop; every case gives what the language body,
; which still counts everything else, gives (the reference: a function made from that
; body).
reference: func third :for pick second :for 5
outcome: func [code /local result] [
    result: try code
    either error? result [get in disarm result 'id] [:result]
]
max-int: 9223372036854775807
ranges: reduce [
    [1 5 1] [5 1 -1] [1 5 2] [5 1 -2] [1 1 1] [5 1 1] [1 5 -1] [1 5 0] [-3 3 3]
    reduce [max-int - 2 max-int 1] reduce [max-int - 5 max-int 2]
    reduce [0 - max-int - 1 0 - max-int + 2 1] reduce [0 - max-int + 1 0 - max-int - 1 -1]
]
bodies: [
    [keep i]
    [if i = 3 [break] keep i]
    [keep i i: i + 10]
    [keep i i * 2]
    [keep i if i = 2 [1 / 0]]
]
wrong: 0
foreach range ranges [
    foreach body bodies [
        got: outcome [collect [keep do compose/only [for i (range/1) (range/2) (range/3) (body)]]]
        want: outcome [collect [keep do compose/only [reference i (range/1) (range/2) (range/3) (body)]]]
        if (mold/all :got) <> (mold/all :want) [
            wrong: wrong + 1
            print ["differs:" mold range mold body mold :got mold :want]
        ]
    ]
]
print wrong                                 ; expect: 0
; A return inside the body leaves the function that wrote it; the word stays local.
f: func [] [for i 1 10 1 [if i = 4 [return i * 100]] 0]
probe f                                     ; expect: 400
i: 'outer
for i 1 2 1 []
probe i                                     ; expect: outer
; Words of the body named like for's own locals are the caller's.
value: 0 after: 0
for n 1 3 1 [value: value + n after: n]
probe reduce [value after]                  ; expect: [6 3]
