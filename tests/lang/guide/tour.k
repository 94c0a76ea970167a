; The examples of docs/guide.md, in order: each code block of the guide is here as it is,
; with the output it shows marked for the test runner. Change both together.
KELPO [title: "A first script"]
print system/script/title       ; expect: A first script

print $19.99 * 3                ; expect: $59.97
print 1:30 + 0:45               ; expect: 2:15
print 1-Jan-2026 + 30           ; expect: 31-Jan-2026
print 10x20 + 5                 ; expect: 15x25
print 192.168.1.10              ; expect: 192.168.1.10
print type? %notes/today.txt    ; expect: file
print type? http://example.com  ; expect: url
print type? info@example.com    ; expect: email
print type? <b>                 ; expect: tag
print type? #{DEADBEEF}         ; expect: binary
print type? #"a"                ; expect: char
print type? true                ; expect: logic
print type? none                ; expect: none

print 1 + 2 * 3                 ; expect: 9
print 1 + (2 * 3)               ; expect: 7
print 10 / 4                    ; expect: 2.5
print 7 // 3                    ; expect: 1

print "text"                    ; expect: text
probe "text"                    ; expect: "text"
probe form 3.5                  ; expect: "3.5"
probe mold "text"               ; expect: {"text"}

probe "abc" = "ABC"             ; expect: true
probe "abc" == "ABC"            ; expect: false
probe to-integer "42"           ; expect: 42
probe to-string 42              ; expect: "42"

colors: [red green blue]
print length? colors            ; expect: 3
print first colors              ; expect: red
print pick colors 2             ; expect: green
print last colors               ; expect: blue

code: [1 + 2]
probe code                      ; expect: [1 + 2]
probe do code                   ; expect: 3
probe reduce [1 + 2 3 * 4]      ; expect: [3 12]
size: 5
probe compose [size is (size) and twice is (size * 2)]
; expect: [size is 5 and twice is 10]

person: [name "Ann" city "Oslo"]
probe select person 'city       ; expect: "Oslo"
probe person/name               ; expect: "Ann"

age: 33
print age                       ; expect: 33
probe 'age                      ; expect: age
probe type? first [age:]        ; expect: set-word!
word: 'age
set word 34
print get word                  ; expect: 34
probe value? 'no-such-word      ; expect: false

person: [name "Ann" city "Oslo"]
person/city: "Bergen"
probe person                    ; expect: [name "Ann" city "Bergen"]

greeting: "Hello"
print [greeting "world," 6 * 7] ; expect: Hello world, 42

square: func [n] [n * n]
print square 12                 ; expect: 144

greet: func [
    "Returns a greeting for a name."
    name [string!] "Who to greet"
    /loud "Shout it"
] [
    either loud [uppercase append copy "Hello, " name] [append copy "Hello, " name]
]
print greet "Ann"               ; expect: Hello, Ann
print greet/loud "Ann"          ; expect: HELLO, ANN

sum-to: func [n /local total] [
    total: 0
    repeat i n [total: total + i]
    total
]
print sum-to 10                 ; expect: 55
print value? 'total             ; expect: false
sign: func [n] [
    if n < 0 [return "negative"]
    if n = 0 [return "zero"]
    "positive"
]
print sign -5                   ; expect: negative

twice: func [f [any-function!] x] [f f x]
print twice :square 3           ; expect: 81

print either 10 > 5 ["big"] ["small"]                   ; expect: big
n: 7
print case [n < 5 ["small"] n < 10 ["medium"] true ["large"]]   ; expect: medium
print switch "b" ["a" ["first"] "b" ["second"]]         ; expect: second
print any [none false "fallback"]                       ; expect: fallback
foreach color [red green blue] [prin [color ""]]        ; expect: red green blue
print ""
x: 1
while [x < 100] [x: x * 2]
print x                                                 ; expect: 128

account: make object! [
    owner: "Ann"
    balance: $100
    deposit: func [amount [money!]] [balance: balance + amount]
]
print account/owner             ; expect: Ann
account/deposit $25
print account/balance           ; expect: $125.00
probe words-of account          ; expect: [owner balance deposit]

savings: make account [owner: "Bo" rate: 0.02]
savings/deposit $50
print savings/balance           ; expect: $175.00
print account/balance           ; expect: $125.00
point: make object! [x: 1 y: 2 sum: does [x + y]]
print point/sum                 ; expect: 3
probe point
; expect: make object! [
; expect:     x: 1
; expect:     y: 2
; expect:     sum: func [][x + y]
; expect: ]

letters: [a b c d e]
probe next letters              ; expect: [b c d e]
probe skip letters 3            ; expect: [d e]
rest: next letters
probe index? rest               ; expect: 2
probe head rest                 ; expect: [a b c d e]

letters: [a b c d e]
rest: skip letters 2
remove rest
probe letters                   ; expect: [a b d e]
insert rest 'z
probe letters                   ; expect: [a b z d e]
a: [1 2 3]
b: a
append b 4
probe a                         ; expect: [1 2 3 4]
c: copy a
append c 5
probe a                         ; expect: [1 2 3 4]

name: "kelpo"
probe uppercase copy name       ; expect: "KELPO"
probe find name "lp"            ; expect: "lpo"
probe index? find name "p"      ; expect: 4
append name " language"
probe name                      ; expect: "kelpo language"
probe trim "   spaced out   "   ; expect: "spaced out"

probe sort [3 1 2]                          ; expect: [1 2 3]
probe sort/reverse ["pear" "apple" "fig"]   ; expect: ["pear" "fig" "apple"]
probe unique [1 2 2 3 1]                    ; expect: [1 2 3]
probe intersect [a b c] [b c d]             ; expect: [b c]
probe exclude [a b c] [b]                   ; expect: [a c]

foreach [key value] [a 1 b 2] [print [key "->" value]]
; expect: a -> 1
; expect: b -> 2
numbers: [1 2 3 4]
forall numbers [numbers/1: numbers/1 * 10]
probe numbers                   ; expect: [10 20 30 40]

probe parse "apples, pears; plums" none     ; expect: ["apples" "pears" "plums"]
probe parse "2026-12-12" "-"                ; expect: ["2026" "12" "12"]
probe parse "aaab" [some "a" "b"]           ; expect: true
probe parse "ab" [some "a" "b" "c"]         ; expect: false

probe parse "hello world" ["hello" "world"]         ; expect: true
probe parse/all "hello world" ["hello" "world"]     ; expect: false

probe parse "12 Dec 2026" [copy day some digit copy month some alpha copy year some digit]
; expect: true
probe reduce [day month year]               ; expect: ["12" "Dec" "2026"]
html: {<a href="one.html">One</a> <a href="two.html">Two</a>}
links: copy []
parse html [any [thru {href="} copy link to {"} (append links link)] to end]
probe links                                 ; expect: ["one.html" "two.html"]

number: [some digit]
sum: [number "+" number]
probe parse "12+30" sum                     ; expect: true
probe parse [1 "two" 3.0] [integer! string! decimal!]   ; expect: true
commands: [move 10 turn 90 move 5]
total: 0
parse commands [some ['move set n integer! (total: total + n) | 'turn integer!]]
print total                                 ; expect: 15

result: try [1 / 0]
probe error? result             ; expect: true
probe get in disarm result 'id  ; expect: zero-divide
probe attempt [1 / 0]           ; expect: none
probe attempt [10 / 2]          ; expect: 5

probe catch [foreach n [1 5 12 3] [if n > 10 [throw n]] none]   ; expect: 12

save %/tmp/kelpo-guide-settings.k [width 640 height 480 title "Demo"]
settings: load %/tmp/kelpo-guide-settings.k
print settings/title            ; expect: Demo
print length? settings          ; expect: 6
save %/tmp/kelpo-guide-hello.k [print "Hello from a script" 6 * 7]
probe do %/tmp/kelpo-guide-hello.k
; expect: Hello from a script
; expect: 42

print mold/all reduce [none true integer! 0.1 + 0.2]
; expect: [#[none] #[true] #[datatype! integer!] 0.30000000000000004]
loaded: load/header {kelpo [title: "Notes"] 1 2}
print loaded/1/title            ; expect: Notes
probe next loaded               ; expect: [1 2
                                ; expect: ]

write %/tmp/kelpo-guide-notes.txt "first line^/"
write/append %/tmp/kelpo-guide-notes.txt "second line^/"
probe read/lines %/tmp/kelpo-guide-notes.txt    ; expect: ["first line" "second line"]
probe exists? %/tmp/kelpo-guide-notes.txt       ; expect: true
probe size? %/tmp/kelpo-guide-notes.txt         ; expect: 23

log: open/new %/tmp/kelpo-guide-log.txt
insert log "one "
insert log "two"
close log
probe read %/tmp/kelpo-guide-log.txt            ; expect: "one two"

clicks: 0
counter: make face [
    text: "Counter" size: 200x80
    pane: reduce [
        make face [
            style: 'button offset: 10x10 size: 120x24 text: "Count"
            action: func [face value] [clicks: clicks + 1]
        ]
        make face [
            offset: 140x10 size: 50x24 rate: 1
            feel: make feel [engage: func [face action event] [
                if action = 'time [print "a second passed"]
            ]]
        ]
    ]
]
view counter
print "closed"                  ; expect: closed
picture: to image! counter
print picture/size              ; expect: 200x80

help greet
; expect: USAGE:
; expect:     greet name /loud
; expect: 
; expect: DESCRIPTION:
; expect:     Returns a greeting for a name.
; expect:     greet is a function value.
; expect: 
; expect: ARGUMENTS:
; expect:     name -- Who to greet (string!)
; expect: 
; expect: REFINEMENTS:
; expect:     /loud -- Shout it

help "greet"
; expect: Words whose names hold "greet":
; expect:     greet           function!  Returns a greeting for a name.
; expect:     greeting        string!    "Hello"
source square
; expect: square: func [n][n * n]
