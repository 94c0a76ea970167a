; A layout that cannot be read names the item that is wrong.
foreach spec [
    [button "a" frobnicate]
    [no-such-style "x"]
    [button 1.2.3.4.5.6.7 "a" #{00}]
    [name:]
    [pad "x"]
    [style big]
    [button [a] [b] [c]]
    [text "a" font-size "big"]
    [box edge 3]
    [field font-name]
    [key f5 [print "F5"]
        return]
] [
    problem: disarm try [layout spec]
    print problem/arg1
]
; expect: layout: unknown word: frobnicate
; expect: layout: unknown style: no-such-style "x"
; expect: layout: cannot use: #{00}
; expect: layout: a name with no face after it: name:
; expect: layout: pad takes an integer or a pair, not: "x"
; expect: layout: style needs a known style after its name: big
; expect: layout: too many blocks: [c]
; expect: layout: font-size takes [integer!], not: "big"
; expect: layout: edge takes [block!], not: 3
; expect: layout: missing value for: font-name
; expect: layout: unknown word: f5 [print "F5"] return
layout [at] ; expect error: ** Script error: message layout: at takes a pair: 
