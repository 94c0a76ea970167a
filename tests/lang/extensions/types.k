; Type groups, their predicates and the conversions to maps, get-paths and typesets.

probe map! = hash!              ; expect: true
probe typeset! = block!         ; expect: true
probe any-path!                 ; expect: [path! set-path! get-path! lit-path!]
probe scalar!                   ; expect: [integer! decimal! char! pair! tuple! money! time! date!]
probe any-object!               ; expect: [object!]

probe scalar? 1:30              ; expect: true
probe scalar? $2                ; expect: true
probe scalar? 1x2               ; expect: true
probe scalar? "text"            ; expect: false
probe scalar? none              ; expect: false
probe any-path? first [a/b]     ; expect: true
probe any-path? first [:a/b]    ; expect: true
probe any-path? first [a/b:]    ; expect: true
probe any-path? 'a              ; expect: false
probe get-path? first [:a/b]    ; expect: true
probe get-path? first [a/b]     ; expect: false
probe any-object? system        ; expect: true
probe any-object? [x: 1]        ; expect: false
probe map? to-map [a 1]         ; expect: true
probe map? "a 1"                 ; expect: false
probe typeset? reduce [integer! string!]    ; expect: true
probe typeset? [integer! string!]           ; expect: false
probe typeset? []                           ; expect: true
probe typeset? 12                           ; expect: false

probe to-get-path [a b]                     ; expect: :a/b
probe get-path? to-get-path first [a/b]     ; expect: true
probe to-map [a 1 b 2]                      ; expect: [a 1 b 2]

; a typeset names each datatype once; type-spec names stand for their members
probe to-typeset integer!                   ; expect: [integer!]
probe to-typeset [number! integer! string!] ; expect: [integer! decimal! string!]
probe to-typeset [any-word!]                ; expect: [word! set-word! get-word! lit-word! refinement!]
probe to-typeset [scalar!]                  ; expect: [integer! decimal! char! pair! tuple! money! time! date!]
probe typeset? to-typeset [any-path! block!]    ; expect: true
