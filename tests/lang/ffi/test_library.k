; Calls against the test library: every argument and return class, structs passed by
; address and filled by C, a struct returned, a string pointer kept by C.
lib: load/library get-env "KELPO_FFI_TEST_LIBRARY"
fn: func [spec name] [make routine! spec lib name]

add: fn [a [int] b [int] return: [int]] "kt_add"
probe add 2 3                                             ; expect: 5
probe add -7 2                                            ; expect: -5
probe add 2147483647 1                                    ; expect: -2147483648
probe add 4294967296 + 5 #"^A"                            ; expect: 6
probe add true 1.9                                        ; expect: 2
probe add none "x"                                        ; expect: 0
; apply gives arguments from a block; the ones it lacks pass 0
probe apply :add [40 2]                                   ; expect: 42
probe apply :add [40]                                     ; expect: 40
; integers reach C sign-extended to 64 bits, in registers and on the stack alike
all-negative: fn [a [int] b [int] c [int] d [int] e [int] f [int] g [int] h [int]
    return: [logic]] "kt_all_negative"
probe all-negative -1 -2 -3 -4 -5 -6 -7 -8                ; expect: true
probe all-negative -1 -2 -3 -4 -5 -6 -7 8                 ; expect: false
next-char: fn [c [char] return: [char]] "kt_next_char"
probe next-char #"a"                                      ; expect: #"b"
probe next-char 255                                       ; expect: #"^@"
even?: fn [n [integer!] return: [logic!]] "kt_is_even"
probe reduce [even? 4 even? 5]                            ; expect: [true false]
scale: fn [x [double] times [int] return: [double]] "kt_scale"
probe scale 1.25 4                                        ; expect: 5.0
probe scale 3 -1                                          ; expect: -3.0
mix: fn [a [int] b [decimal] c [char] d [float] return: [decimal]] "kt_mix"
probe mix 1 0.5 #"^B" 0.25                                ; expect: 3.75
; an unknown or pair argument passes 0; a return of an unknown type is an integer
add-unknown: fn [a [pair] b [mystery] return: [int]] "kt_add"
probe add-unknown 3x4 99                                  ; expect: 0
add-whatever: fn [a [int] b [int] return: [whatever]] "kt_add"
probe add-whatever 1 1                                    ; expect: 2
greeting: fn [return: [string]] "kt_greeting"
probe greeting                                            ; expect: "hello from C"
nothing: fn [return: [string!]] "kt_nothing"
probe nothing                                             ; expect: none
length: fn [text [string] return: [int]] "kt_length"
probe length "four"                                       ; expect: 4
probe length %a/file                                      ; expect: 6
probe length 1.5                                          ; expect: 3
; a string argument is the string's own bytes: C may change them in place
upcase: fn [text [string]] "kt_upcase"
text: "shout"
probe unset? upcase next text                             ; expect: true
probe text                                                ; expect: "sHOUT"
bump: fn [] "kt_bump"
count: fn [return: [int]] "kt_count"
bump bump
probe count                                               ; expect: 2

; a struct by address, laid out as the C compiler does, filled in by C
point-spec: [aligned x [int] y [int] weight [double] tag [char] label [string]]
point: make struct! point-spec none
probe length? third point                                 ; expect: 32
fill: fn [p [struct!]] "kt_fill"
fill point
probe second point                                        ; expect: [3 -4 2.5 #"q" "filled in C"]
weigh: fn [p [struct!] return: [double]] "kt_weigh"
point/label: "four"
probe weigh point                                         ; expect: 7.5
; a packed struct matches a C struct declared packed
packed: make struct! [a [char] b [int] c [double]] [#"^A" 2 0.5]
packed-total: fn [p [struct!] return: [double]] "kt_packed_total"
probe packed-total packed                                 ; expect: 3.5

; a struct returned by address: its bytes copied into the routine's own struct
origin: fn [return: [struct! [aligned x [int] y [int] weight [double] tag [char] label [string]]]]
    "kt_origin"
o: origin
probe second o                                            ; expect: [10 20 0.5 #"o" "origin"]
probe same? o origin                                      ; expect: true
no-point: fn [return: [struct! [a [int]]]] "kt_no_point"
probe no-point                                            ; expect: none

; C keeps the address of the string it was given, which is the string's own bytes
keep: fn [text [string]] "kt_keep"
kept: fn [return: [string]] "kt_kept"
held: copy "kept by C"
keep held
probe kept                                                ; expect: "kept by C"
change held "K"
probe kept                                                ; expect: "Kept by C"

free lib
e: disarm try [add 1 2]
probe reduce [e/id e/arg1]                                ; expect: [cannot-open "kt_add"]
