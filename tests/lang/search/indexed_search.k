; A block searched again and again gets an index kept beside it; every way of changing
; the block (or a string in it) between searches must leave the answers a scan gives.
table: copy []
repeat i 100 [append table reduce [join "k" i i]]
warm: does [loop 6 [find table "k50" select table "k7"]]
warm
probe select table "k50"                  ; expect: 50
probe select table "K50"                  ; expect: 50
probe index? find table 50                ; expect: 100
probe index? find/last table "k1"         ; expect: 1
probe find table "nothing"                ; expect: none
probe select table 100.0                  ; expect: none
probe index? find table 100.0             ; expect: 200
probe find table 'k1                      ; expect: none
probe index? find/part skip table 10 "k7" 4 ; expect: 13
probe find/part skip table 10 "k7" 2    ; expect: none
probe index? find/part table "k7" 14      ; expect: 13
probe index? find/reverse tail table "k99"  ; expect: 197
probe index? find/reverse/last tail table 1 ; expect: 2

; append and insert
append table ["new" 1000]
warm
probe select table "new"                  ; expect: 1000
insert table ["first" 0]
warm
probe select table "first"                ; expect: 0
probe index? find table "k1"              ; expect: 3
probe select table "new"                  ; expect: 1000

; remove, change, poke, set-path
remove find table "first"
warm
probe select table "first"                ; expect: none
probe first table                         ; expect: 0
remove table
warm
probe index? find table "k1"              ; expect: 1
change find table "k3" "changed"
warm
probe select table "changed"              ; expect: 3
probe find table "k3"                     ; expect: none
poke table 7 "poked"
warm
probe select table "poked"                ; expect: 4
probe find table "k4"                     ; expect: none
pos: find table "k5"
pos/2: 555
warm
probe select table "k5"                   ; expect: 555
probe index? find table 555               ; expect: 10
table/10: 5
warm
probe select table "k5"                   ; expect: 5
table/11: "setpath"
warm
probe select table "setpath"              ; expect: 6
change/part find table "k8" ["a" "b" "c"] 1
warm
probe select table "k9"                   ; expect: 9
probe select table "b"                    ; expect: "c"

; a string in the block changed in place: the block itself is not touched
key: find table "k20"
append first key "x"
warm
probe select table "k20x"                 ; expect: 20
probe find table "k20"                    ; expect: none
key/1/1: #"Q"
warm
probe select table "Q20x"                 ; expect: 20
clear next first key
warm
probe select table "Q"                    ; expect: 20
insert first key "pre"
warm
probe select table "preQ"                 ; expect: 20
reverse first key
warm
probe select table "Qerp"                 ; expect: 20
poke first key 1 #"z"
warm
probe select table "zerp"                 ; expect: 20
remove first key
warm
probe select table "erp"                  ; expect: 20

; moves of every element
reverse table
warm
probe index? find table "k99"             ; expect: 6
probe select table 99                     ; expect: "k99"
sort/skip table 2
warm
probe find table 1000                    ; expect: [1000 "new" "b" "a"]
probe first find table "k1"               ; expect: "k1"
remove-each [k v] table [all [integer? v v > 50]]
warm
probe select table "k60"                  ; expect: 61
probe select table "k50"                  ; expect: 51
clear find table "k50"
warm
probe find table "k50"                    ; expect: none
probe select table "k49"                  ; expect: 50
clear table
warm
probe find table "k1"                     ; expect: none
append table ["k1" 1]
probe select table "k1"                   ; expect: 1

; words, chars and numbers keep the match rule: word kinds differ, chars fold
words: copy []
repeat i 100 [append words reduce [to word! join "w" i to set-word! join "s" i i]]
loop 6 [find words 'w1]
probe index? find words 'W50              ; expect: 148
probe find/case words 'W50                ; expect: none
probe find words to set-word! "w50"       ; expect: none
probe select words to set-word! "S50"     ; expect: 50
probe index? find words 50.0              ; expect: 150
chars: copy []
repeat i 100 [append chars to char! 64 + i]
loop 6 [find chars #"a"]
probe index? find chars #"a"              ; expect: 1
probe index? find/case chars #"a"         ; expect: 33
probe index? find/last chars #"A"         ; expect: 33
probe index? find chars char!             ; expect: 1
