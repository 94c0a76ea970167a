; get-face, set-face, clear-face and reset-face read and write each style's value.
win: layout [
    f: field "start"
    a: area
    i: info "shown"
    c: check "Yes"
    t: toggle "On"
    r1: radio "A" r2: radio "B"
    s: slider
    p: progress
    l: text-list "one" "two" "three"
    ch: choice "red" "green" "blue"
    b: button "Go"
]
foreach [face value] reduce [
    f "typed" a "lines^/two" i 42 c true t 1 r1 true s 0.25 p 2 l "two" ch "blue" ch 2 b 'any
] [
    set-face/no-show face value
    print [face/style mold get-face face]
]
; expect: field "typed"
; expect: area "lines^/two"
; expect: info "42"
; expect: check true
; expect: toggle true
; expect: radio true
; expect: slider 0.25
; expect: progress 1.0
; expect: text-list ["two"]
; expect: choice "blue"
; expect: choice "green"
; expect: button any
set-face/no-show r2 true
print [get-face r1 get-face r2]   ; expect: false true
foreach face reduce [f c s l ch] [clear-face/no-show face prin [mold get-face face ""]]
print ""                          ; expect: "" false 0.0 [] "red"
print (l/texts)                   ; expect: one two three
; a choice given its choices by data shows the first
w: layout [d: choice data ["x" "y"]]
print mold get-face d              ; expect: "x"
; a face not made by layout shows its text
plain: make face [text: "plain"]
set-face/no-show plain "changed"
print [get-face plain plain/data] ; expect: changed none
set-face/no-show ch "pink" ; expect error: ** Script error: message set-face: not one of the choices: "pink"
