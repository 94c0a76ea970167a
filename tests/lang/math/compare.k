; Equality in its three strengths, ordering across types, minimum and maximum.
probe equal? "abc" "ABC"                ; expect: true
probe strict-equal? "abc" "ABC"         ; expect: false
probe equal? 1 1.0                      ; expect: true
probe strict-equal? 1 1.0               ; expect: false
probe equal? 'a 'A                      ; expect: true
probe strict-equal? 'a 'A               ; expect: true
set-a: [a:]
probe equal? 'a set-a/1                 ; expect: true
probe strict-equal? 'a set-a/1          ; expect: false
probe equal? #"a" #"A"                  ; expect: false
probe equal? 1.2.3 1.2.3.0              ; expect: false
probe equal? 1.2.3 1.2.3                ; expect: true
probe equal? "abc" %abc                 ; expect: false
probe equal? none none                  ; expect: true
probe equal? $1 1                       ; expect: false
probe equal? [1 "a" [b]] [1.0 "A" [B]]  ; expect: true
probe strict-equal? [1 "a"] [1 "A"]     ; expect: false
probe equal? [a/b c] [a/b c]            ; expect: true
probe equal? #{0A} #{0a}                ; expect: true
probe 1-Jan-2000/12:00+2:00 = 1-Jan-2000/10:00  ; expect: true
probe 0:00:01 = (0:00:00.5 + 0:00:00.5) ; expect: true
; An integer meets a decimal exactly, not through a rounded double.
probe 9007199254740993 = 9007199254740992.0  ; expect: false
probe 9007199254740993 > 9007199254740992.0  ; expect: true
probe not-equal? 1 2                    ; expect: true
probe 1 <> 1.0                          ; expect: false
probe strict-not-equal? 1 1.0           ; expect: true
probe "a" <> "A"                        ; expect: false

s: "abc"
probe same? s s                         ; expect: true
probe same? s "abc"                     ; expect: false
probe same? 'a 'A                       ; expect: true
probe same? 1 1                         ; expect: true
probe same? 1 1.0                       ; expect: false

; Ordering: numbers mix, text ignores case, other types order by datatype number.
probe $1 > 100                          ; expect: true
probe "abc" < "ABD"                     ; expect: true
probe "abc" < "abcd"                    ; expect: true
probe "b" > "ABC"                       ; expect: true
probe lesser-or-equal? "a" "A"          ; expect: true
probe 1 < 1.5                           ; expect: true
probe 2 <= 2.0                          ; expect: true
probe 1x2 < 1x3                         ; expect: true
probe 2x0 > 1x9                         ; expect: true
probe 1.2.3 < 1.2.4                     ; expect: true
probe 1:00 > 0:59:59.9                  ; expect: true
probe 1-Jan-2000 < 2-Jan-2000           ; expect: true
probe 'abc < 'ABD                       ; expect: true
probe [1 2] < [1 3]                     ; expect: true
probe [1 2] < [1 2 0]                   ; expect: true
probe #"a" > #"B"                       ; expect: true
probe 100 < "a"                         ; expect: true
probe greater-or-equal? 3 3             ; expect: true
; A NaN is unordered against every number.
nan: 0.0 // 0.0
probe nan = nan                         ; expect: false
probe nan < 1                           ; expect: false
probe nan > 1                           ; expect: false
probe nan >= nan                        ; expect: false

probe maximum 1 2.5                     ; expect: 2.5
probe minimum 1 2.5                     ; expect: 1
probe maximum 1 1.0                     ; expect: 1
probe minimum 1.0 1                     ; expect: 1.0
probe maximum 1x5 3x2                   ; expect: 3x5
probe minimum 1x5 3x2                   ; expect: 1x2
probe minimum 1.20.3 4.5.6              ; expect: 1.5.3
probe maximum 1.20.3 4.5.6.7            ; expect: 4.20.6.255
probe maximum "abc" "ABD"               ; expect: "ABD"
probe maximum $1 100                    ; expect: $1.00
probe minimum 1-Jan-2000 31-Dec-1999    ; expect: 31-Dec-1999
