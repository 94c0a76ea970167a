; to and make for tuple!, pair!, time!, date! and datatype!.
fault: func [code /local e] [
    e: disarm try code
    either e/id = 'out-of-range [reduce [e/id e/arg2]] [reduce [e/id e/arg1]]
]

; tuple!: the components read are kept, fewer than three padded with zeros; each
; component clamps to 0..255 as in a tuple literal; a binary gives its first four bytes
probe to tuple! "1.2"                   ; expect: 1.2.0
probe to tuple! "192.168.1.255"         ; expect: 192.168.1.255
probe length? to tuple! "192.168.1.255" ; expect: 4
probe to tuple! " 1.2.3.4.5.6.7.8.9.10 " ; expect: 1.2.3.4.5.6.7.8.9.10
probe to tuple! 300                     ; expect: 0.0.1.44
probe to tuple! -1                      ; expect: 255.255.255.255
probe to tuple! #"a"                    ; expect: 0.0.0.97
probe to tuple! #{FF}                   ; expect: 255.0.0
probe to tuple! #{01020304}             ; expect: 1.2.3.4
probe to tuple! [1 2 3.6 4]             ; expect: 1.2.4.4
probe to tuple! 1x2                     ; expect: 1.2.0
probe make tuple! [9 8 7]               ; expect: 9.8.7
probe reduce [to tuple! "1.300.3" to tuple! "1.99999999999999999999"] ; expect: [1.255.3 1.255.0]
probe reduce [to tuple! [1 2 300] to tuple! [-5 1.6 1e300 -2.5]] ; expect: [1.2.255 0.2.255.0]
probe reduce [to tuple! 300x-1 to tuple! #{0102030405}] ; expect: [255.0.0 1.2.3.4]
probe fault [to tuple! "1..2"]          ; expect: [invalid-arg to-tuple]
probe fault [to tuple! "1.2.3x"]        ; expect: [invalid-arg to-tuple]
probe fault [to tuple! "abc"]           ; expect: [invalid-arg to-tuple]
probe fault [to tuple! [1 2 3 4 5 6 7 8 9 10 11]] ; expect: [invalid-arg to-tuple]
probe fault [to tuple! [1 a]]           ; expect: [invalid-arg to-tuple]
probe fault [to tuple! 4294967296]      ; expect: [out-of-range "to-tuple"]
probe fault [to tuple! none]            ; expect: [invalid-arg to-tuple]

; pair!
probe to pair! 5                        ; expect: 5x5
probe to pair! 2.5                      ; expect: 3x3
probe to pair! "3x4"                    ; expect: 3x4
probe to pair! " -3X4.4 "               ; expect: -3x4
probe to pair! "5"                      ; expect: 5x5
probe to pair! [1 2]                    ; expect: 1x2
probe to pair! [7]                      ; expect: 7x7
probe to pair! 1.2.3                    ; expect: 1x2
probe make pair! "10x20"                ; expect: 10x20
probe fault [to pair! "3x"]             ; expect: [invalid-arg to-pair]
probe fault [to pair! "3x4y"]           ; expect: [invalid-arg to-pair]
probe fault [to pair! [1 2 3]]          ; expect: [invalid-arg to-pair]
probe fault [to pair! [a b]]            ; expect: [invalid-arg to-pair]
probe fault [to pair! none]             ; expect: [invalid-arg to-pair]

; time!
probe to time! 90                       ; expect: 0:01:30
probe to time! 1.5                      ; expect: 0:00:01.5
probe to time! -1.5                     ; expect: -0:00:01.5
probe to time! "1:30"                   ; expect: 1:30
probe to time! "75"                     ; expect: 0:01:15
probe make time! [1 30 15]              ; expect: 1:30:15
; a block gives hours, minutes and seconds, all three: decimals rounded, chars by code
probe reduce [make time! [0 0 1.25] to time! [1.5 0 -0.5] make time! next [9 1 #"a" 3]] ; expect: [0:00:01 1:59:59 2:37:03]
probe fault [to time! [2 15]]           ; expect: [invalid-arg to-time]
probe fault [make time! [1.5]]          ; expect: [invalid-arg to-time]
probe make time! 12:00                  ; expect: 12:00
probe fault [make time! [1 2 3 4]]      ; expect: [invalid-arg to-time]
probe fault [make time! [1 a 3]]        ; expect: [invalid-arg to-time]
probe fault [make time! [9223372036854775807 0 0]] ; expect: [out-of-range "to-time"]
probe fault [to time! "noon"]           ; expect: [invalid-arg to-time]
probe fault [to time! 1e300]            ; expect: [out-of-range "to-time"]
probe fault [make time! none]           ; expect: [invalid-arg to-time]

; date!: day numbers count from 1-Jan-1970; blocks give day, month and year, the year
; first when the first number is above 99
probe to date! 0                        ; expect: 1-Jan-1970
probe to date! -1                       ; expect: 31-Dec-1969
probe make date! [2000 1 15]            ; expect: 15-Jan-2000
probe make date! [15 1 2000]            ; expect: 15-Jan-2000
probe make date! [29 2 2000]            ; expect: 29-Feb-2000
probe make date! [15 1 2000 10:30]      ; expect: 15-Jan-2000/10:30
probe make date! [15 1 2000 10:30 -5:00] ; expect: 15-Jan-2000/10:30-5:00
probe to date! "1-Jan-2000/10:00"       ; expect: 1-Jan-2000/10:00
probe make date! 1-Feb-2003             ; expect: 1-Feb-2003
probe fault [make date! [1 13 2000]]    ; expect: [invalid-arg date]
probe fault [make date! [29 2 2001]]    ; expect: [invalid-arg date]
probe fault [make date! [0 1 2000]]     ; expect: [invalid-arg date]
probe fault [make date! [2000 1]]       ; expect: [invalid-arg date]
probe fault [make date! [1 1 10000]]    ; expect: [invalid-arg date]
probe fault [make date! [1 1 2000 25:00]] ; expect: [invalid-arg date]
probe fault [make date! [1 1 2000 1:00 2]] ; expect: [invalid-arg date]
probe fault [to date! "1-Jan-2000 x"]   ; expect: [invalid-arg to-date]
probe fault [to date! 100000000]        ; expect: [out-of-range "to-date"]
probe fault [make date! 1.5]            ; expect: [invalid-arg to-date]

; datatype!: a datatype word, or a datatype's name in any case
probe to datatype! "integer!"           ; expect: integer!
probe to datatype! "STRING!"            ; expect: string!
probe to datatype! 'block!              ; expect: block!
probe to datatype! "series!"            ; expect: block!
probe to datatype! integer!             ; expect: integer!
probe fault [to datatype! "nothing"]    ; expect: [invalid-arg to-datatype]
probe fault [to datatype! 5]            ; expect: [invalid-arg to-datatype]

probe reduce [to-tuple "1" to-pair 2 to-time 60 to-date 1 to-datatype "money!"] ; expect: [1.0.0 2x2 0:01 2-Jan-1970 money!]
