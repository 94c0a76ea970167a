; sort: an exchange sort in place, whose comparisons a /compare function observes.
probe sort [3 1 2]                      ; expect: [1 2 3]
probe sort/reverse [1 3 2]              ; expect: [3 2 1]
probe sort [c 2 "b" 1.5 #"a" $1 a]      ; expect: [1.5 2 #"a" "b" a c $1.00]
probe sort [b A a: B]                   ; expect: [A a: b B]
probe sort [3:00 1.2.3 1.2 10x1 1x20 1:00]  ; expect: [1.2 1.2.3 1x20 10x1 1:00 3:00]
probe sort ["b" "B" "a"]                ; expect: ["a" "B" "b"]
probe sort/case ["b" "B" "a"]           ; expect: ["B" "a" "b"]
probe sort [#{62} #{41} #{42}]          ; expect: [#{41} #{62} #{42}]
probe sort/case [#{62} #{41} #{42}]     ; expect: [#{41} #{42} #{62}]
probe sort ["ab" "a" "B"]               ; expect: ["a" "ab" "B"]
probe sort ["b" "_" "A"]                ; expect: ["_" "A" "b"]
probe sort [[2 a] [1 b] [1 a]]          ; expect: [[1 a] [1 b] [2 a]]
probe sort [%b.txt %A.txt]              ; expect: [%A.txt %b.txt]
; Equal elements land where the exchanges leave them: not a stable order.
probe sort [2 2.0 1]                    ; expect: [1 2.0 2]
probe sort/reverse [1 1.0 2]            ; expect: [2 1.0 1]
; /all: values of different types order by type first.
probe sort/all [2 1.5]                  ; expect: [2 1.5]
probe sort/all [b: a c]                 ; expect: [a c b:]
probe sort [b: a c]                     ; expect: [a b: c]

; The series itself comes back, at its position; only blocks and parens sort.
b: [3 2 1]
probe same? b sort b                    ; expect: true
probe sort next [9 3 2 1]               ; expect: [1 2 3]
probe head sort next [9 3 2 1]          ; expect: [9 1 2 3]
probe sort first [(3 1 2)]              ; expect: (1 2 3)
probe sort "cba"                        ; expect: "cba"
probe sort 5                            ; expect: 5
probe sort first [a/c/b]                ; expect: a/c/b

; /part: a count from the position; negative sorts nothing, zero sorts to the tail.
probe sort/part [3 2 1] 2               ; expect: [2 3 1]
probe sort/part [3 2 1] 9               ; expect: [1 2 3]
probe sort/part [3 2 1] -1              ; expect: [3 2 1]
probe sort/part [3 2 1] 0               ; expect: [1 2 3]
probe head sort/part next [9 3 2 1] 2   ; expect: [9 2 3 1]

; /skip: records of that many cells, keyed on their first cell; a partial record stays.
probe sort/skip [3 a 1 b 2 c] 2         ; expect: [1 b 2 c 3 a]
probe sort/skip [3 a 1 b 2] 2           ; expect: [1 b 3 a 2]
probe sort/skip/reverse [1 a 3 b 2 c] 2 ; expect: [3 b 2 c 1 a]
probe sort/skip [3 a] 2                 ; expect: [3 a]
probe sort/skip [2 1] 5                 ; expect: [2 1]
probe sort/skip [2 1] 0                 ; expect: [1 2]
; an integer comparator keys records on that cell, kept inside the record
probe sort/skip/compare [1 z 2 y] 2 2   ; expect: [2 y 1 z]
probe sort/skip/compare [1 z 2 y] 2 0   ; expect: [1 z 2 y]
probe sort/skip/compare [1 z 2 y] 2 7   ; expect: [2 y 1 z]
probe sort/skip/compare/part [1 z 9 b 2 y] 2 2 4    ; expect: [9 b 1 z 2 y]
; an integer comparator does nothing to single elements
probe sort/compare [3 1 2] 2            ; expect: [1 2 3]
probe sort/compare [3 1 2] [x]          ; expect: [1 2 3]

; /compare with a function: true means the first belongs first, numbers give a sign.
probe sort/compare [1 3 2] func [a b] [a > b]   ; expect: [3 2 1]
probe sort/compare [1 3 2] func [a b] [b - a]   ; expect: [3 2 1]
probe sort/compare [1 3 2] func [a b] [1.5]     ; expect: [2 3 1]
probe sort/compare [1 3 2] func [a b] ["x"]     ; expect: [1 3 2]
probe sort/compare [1 3 2] :greater?    ; expect: [3 2 1]
probe sort/compare/reverse [1 3 2] func [a b] [a < b]   ; expect: [3 2 1]
probe sort/skip/compare [2 x 1 y] 2 func [a b] [a < b]  ; expect: [1 y 2 x]
; the comparisons in their order: each position against every later one
calls: copy []
sort/compare [3 1 2] func [a b] [insert/only tail calls reduce [a b] a < b]
probe calls                             ; expect: [[3 1] [1 2] [3 2]]
calls: copy []
sort/skip/compare [3 c 1 a 2 b] 2 func [a b] [append calls reduce [a b] a < b]
probe calls                             ; expect: [3 1 1 2 3 2]

; A sort run inside a comparator keeps its settings to itself.
inner: 0
probe sort/compare [1 3 2] func [a b] [
    sort/case/all/compare ["b" "B"] func [x y] [inner: inner + 1 x < y]
    a > b
]                                       ; expect: [3 2 1]
probe inner                             ; expect: 3
probe sort/compare [[3 1] [1 2]] func [a b] [
    (first sort/reverse copy a) < (first sort/reverse copy b)
]                                       ; expect: [[1 2] [3 1]]

; A comparator may change the block under the sort: the sort stays inside it.
b: [3 1 2]
probe sort/compare b func [x y] [clear b true]  ; expect: []
b: [2 1]
probe sort/compare b func [x y] [append b 0 x < y]  ; expect: [1 2 0]
b: [4 3 2 1]
probe sort/compare b func [x y] [remove back tail b x < y]  ; expect: [3 4]
; a break in the comparator ends the sort and the loop around it
n: 0
loop 3 [n: n + 1 sort/compare [3 1 2] func [a b] [break]]
probe n                                 ; expect: 1

; New-line flags travel with their elements.
b: [b
    a]
print mold sort b                       ; expect: [
; expect:     a b
; expect: ]
