; type? and the type predicates.
probe type? 1                           ; expect: integer!
probe type? integer!                    ; expect: datatype!
probe type?/word "s"                    ; expect: string!
probe word? type?/word 1                ; expect: true
probe type? :print                      ; expect: native!
probe type? func [] []                  ; expect: function!
port: make object! [__port: true]
probe type? port                        ; expect: port!
probe type? make object! [__port: false] ; expect: object!

; One value of every datatype the scanner reads, against every predicate.
values: reduce [
    none true 1 1.5 #"c" 1.2.3 1x2 "s" #{00} [b] first [(p)] 'w first [s:] first [:g]
    first ['l] /r first [a/b] first [a/b:] first [:a/b] first ['a/b] %f http://u e@m #i <t>
    make object! [] func [] [] :add :+ integer! 1:00 1-Jan-2000 $1 make image! 1x1
    make bitset! [] port
]
predicates: [
    none? logic? integer? decimal? char? tuple? pair? string? binary? block? paren?
    word? set-word? get-word? lit-word? refinement? path? set-path? get-path? lit-path?
    file? url? email? issue? tag? object? function? native? op? datatype? time? date?
    money? image? bitset? number? any-function? any-string? any-block? any-word?
    any-path? series? hash? list? symbol? port? event? error? vector? unset?
]
foreach p predicates [
    hits: copy []
    repeat i length? values [if apply get p reduce [pick values i] [append hits i]]
    print [p hits]
]
; expect: none? 1
; expect: logic? 2
; expect: integer? 3
; expect: decimal? 4
; expect: char? 5
; expect: tuple? 6
; expect: pair? 7
; expect: string? 8
; expect: binary? 9
; expect: block? 10
; expect: paren? 11
; expect: word? 12
; expect: set-word? 13
; expect: get-word? 14
; expect: lit-word? 15
; expect: refinement? 16
; expect: path? 17
; expect: set-path? 18
; expect: get-path? 19
; expect: lit-path? 20
; expect: file? 21
; expect: url? 22
; expect: email? 23
; expect: issue? 24
; expect: tag? 25
; expect: object? 26 36
; expect: function? 27 28 29
; expect: native? 28 29
; expect: op? 29
; expect: datatype? 30
; expect: time? 31
; expect: date? 32
; expect: money? 33
; expect: image? 34
; expect: bitset? 35
; expect: number? 3 4
; expect: any-function? 27 28 29
; expect: any-string? 8 21 22 23 24 25
; expect: any-block? 10 11
; expect: any-word? 12 13 14 15 16
; expect: any-path? 17 18 19 20
; expect: series? 8 9 10 11 21 22 23 24 25 34
; expect: hash? 10
; expect: list? 10
; expect: symbol? 12
; expect: port? 36
; expect: event?
; expect: error?
; expect: vector?
; expect: unset?
probe error? try [1 / 0]                ; expect: true
probe unset? ()                         ; expect: true
probe bound? 'x                         ; expect: true
