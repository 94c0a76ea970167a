; to and make for integer!, decimal!, money!, char! and logic!: every source they
; convert, and the errors for the ones they cannot. make converts as to does.
fault: func [code /local e] [
    e: disarm try code
    either e/id = 'out-of-range [reduce [e/id e/arg2]] [reduce [e/id e/arg1]]
]

; integer!
probe to integer! 3.7                   ; expect: 3
probe to integer! -3.7                  ; expect: -3
probe make integer! 3.7                 ; expect: 3
probe make integer! "12"                ; expect: 12
probe to integer! "  -42"               ; expect: -42
probe to integer! "+7"                  ; expect: 7
probe to integer! skip "x15" 1          ; expect: 15
probe to integer! "-9223372036854775808" ; expect: -9223372036854775808
probe to integer! true                  ; expect: 1
probe to integer! #"A"                  ; expect: 65
probe to integer! 3x4                   ; expect: 3
probe to integer! 1:30                  ; expect: 5400
probe to integer! -0:00:01.5            ; expect: -1
probe to integer! $12.99                ; expect: 12
probe to integer! $-12.99               ; expect: -12
probe fault [to integer! "abc"]         ; expect: [invalid-arg to-integer]
; text converts only when it is wholly one value of the target, blanks around it allowed
probe to integer! " 12 "                ; expect: 12
probe fault [to integer! "12abc"]       ; expect: [invalid-arg to-integer]
probe fault [make integer! "1.5"]       ; expect: [invalid-arg to-integer]
probe fault [to decimal! " -.5 apples"] ; expect: [invalid-arg to-decimal]
probe fault [to decimal! "2e"]          ; expect: [invalid-arg to-decimal]
probe fault [to money! "1,234.50"]      ; expect: [invalid-arg to-money]
probe fault [to money! "$1.50 USD"]     ; expect: [invalid-arg to-money]
probe fault [to integer! ""]            ; expect: [invalid-arg to-integer]
probe fault [to integer! "9223372036854775808"] ; expect: [out-of-range "to-integer"]
probe fault [to integer! 1e19]          ; expect: [out-of-range "to-integer"]
probe fault [to integer! none]          ; expect: [invalid-arg to-integer]
probe fault [make integer! [1]]         ; expect: [invalid-arg to-integer]

; decimal!
probe to decimal! 3                     ; expect: 3.0
probe make decimal! 3                   ; expect: 3.0
probe to decimal! "1.5e2"               ; expect: 150.0
probe to decimal! " -.5 "               ; expect: -0.5
probe to decimal! 1:30.5                ; expect: 5400.5
probe to decimal! $1.25                 ; expect: 1.25
probe to decimal! #"a"                  ; expect: 97.0
probe fault [to decimal! "x1"]          ; expect: [invalid-arg to-decimal]
probe fault [to decimal! "1e999"]       ; expect: [out-of-range "to-decimal"]
probe fault [to decimal! 1x2]           ; expect: [invalid-arg to-decimal]

; money!: decimals keep two places; text with or without the sign and `$`
probe to money! 1.239                   ; expect: $1.24
probe to money! 3                       ; expect: $3.00
probe make money! 5                     ; expect: $5.00
probe to money! "$1.50"                 ; expect: $1.50
probe to money! "1.50"                  ; expect: $1.50
probe to money! "-$1.50"                ; expect: -$1.50
probe to money! "$-2"                   ; expect: -$2.00
probe to money! " 12 "                  ; expect: $12.00
probe to integer! (to money! "$1.2399") * 10000 ; expect: 12399
probe fault [to money! "abc"]           ; expect: [invalid-arg to-money]
probe fault [to money! "$"]             ; expect: [invalid-arg to-money]
probe fault [to money! 1e300]           ; expect: [out-of-range "to-money"]
probe fault [to money! 922337203685478] ; expect: [out-of-range "to-money"]
probe fault [make money! 5x5]           ; expect: [invalid-arg to-money]

; char!
probe to char! 65                       ; expect: #"A"
probe make char! 97                     ; expect: #"a"
probe to char! "abc"                    ; expect: #"a"
probe to char! next "abc"               ; expect: #"b"
; an integer gives its low byte, as character arithmetic does
probe reduce [to char! 256 to char! 321 to integer! to char! -1 #"^(FF)" + 2 #"^(141)"] ; expect: [#"^@" #"A" 255 #"^A" #"A"]
probe fault [to char! ""]               ; expect: [invalid-arg to-char]
probe fault [to char! 6.5]              ; expect: [invalid-arg to-char]

; logic!: the truth of the value
probe reduce [to logic! 0 to logic! "" to logic! none to logic! false] ; expect: [true true false false]
probe make logic! 1                     ; expect: true

; The to- family fixes the datatype.
probe reduce [to-integer "5" to-decimal 5 to-money 5 to-char 53 to-logic none] ; expect: [5 5.0 $5.00 #"5" false]
