; The forms of make and to: datatypes, example values, and the datatypes whose
; makers belong elsewhere.
fault: func [code /local e] [
    e: disarm try code
    either e/arg1 = form e/id [reduce [e/id e/arg2]] [reduce [e/id e/arg1]]
]

; An integer spec is the capacity of a new series.
probe reduce [make string! 10 make binary! 10 make block! 10 make paren! 2] ; expect: ["" #{} [] ()]
probe fault [make string! 4294967296]   ; expect: [out-of-range "to-string"]

; An example value stands for its datatype.
probe make "" 10                        ; expect: ""
probe make [] 3                         ; expect: []
probe make "abc" [1 2]                  ; expect: "1 2"
probe make 0 "12"                       ; expect: 12
probe make 1.2.3 [4 5 6]                ; expect: 4.5.6
probe make none 5                       ; expect: none
probe to 1 "42"                         ; expect: 42
probe to "" 42                          ; expect: "42"
probe to #"a" 98                        ; expect: #"b"
probe fault [make :print [a]]           ; expect: [invalid-arg native!]

; Targets without a conversion.
probe to none! 5                        ; expect: none
probe make none! "x"                    ; expect: none
probe unset? to unset! 5                ; expect: true
probe same? :print to native! :print    ; expect: true
probe fault [to function! [a]]          ; expect: [invalid-arg to-function]
probe fault [make native! [a]]          ; expect: [invalid-arg native!]
probe fault [make vector! 5]            ; expect: [invalid-arg vector!]

; Objects and errors.
probe to object! [a: 1]                 ; expect: make object! [
                                        ; expect:     a: 1
                                        ; expect: ]
o: make object! []
probe same? o to object! o              ; expect: true
probe fault [to object! 5]              ; expect: [invalid-arg to-object]
probe fault [make object! "a: 1"]       ; expect: [invalid-arg object!]
e: disarm make error! "went wrong"
probe reduce [e/type e/id e/arg1]       ; expect: [user message "went wrong"]
probe fault [make error! 5]             ; expect: [invalid-arg error!]

; make function!: spec and body, and with a following make or paren the first
; argument's value for calls that leave it out.
double: make function! [a] [a * 2]
probe double 4                          ; expect: 8
probe length? reduce [make function! [a] [a] (5)] ; expect: 1
probe length? reduce [make function! [a] [a] 5]   ; expect: 2
probe fault [make function! [a] "a"]    ; expect: [invalid-arg function!]
probe fault [make function! 5 [a]]      ; expect: [invalid-arg function!]

; Makers of the foreign-function layer check their specs first.
probe fault [make routine! [a] none "x"] ; expect: [invalid-arg library!]
probe fault [make routine! 5 none "x"]  ; expect: [invalid-arg routine!]
probe fault [make struct! 5 none]       ; expect: [invalid-arg struct!]
probe make struct! [a [int]] none       ; expect: make struct! [a [int]] [0]
