; save and load keep data: values, construction forms, headers.
random/seed now
dir: rejoin [%/tmp/kelpo-save-load- random/secure 1000000000 "/"]
make-dir dir
file: dir/data.k
types-of: func [block] [collect [foreach v block [keep type? :v]]]

; none, true and false come back as values, the words none and true as words.
save file reduce [1 "two" none true]
print read file                           ; expect: 1 "two" #[none] #[true]
probe types-of load file                  ; expect: [integer! string! none! logic!]
save file [1 "two" none true]
probe types-of load file                  ; expect: [integer! string! word! word!]

; A block of one value loads as that value; load/all answers the block.
save file ["two"]
probe load file                           ; expect: "two"
probe load/all file                       ; expect: ["two"
                                          ; expect: ]
probe load/all "1"                        ; expect: [1
                                          ; expect: ]

; A string is saved as its text, so that save writes scripts and text files; save/all
; writes the string itself.
save file "print 1 + 2"
print read file                           ; expect: print 1 + 2
do file                                   ; expect: 3
save/all file "print 1 + 2"
probe load file                           ; expect: "print 1 + 2"

; A block that starts like a script header gets an empty header of its own, so that
; load keeps its first two values.
save file [kelpo [a] 1]
probe load file                           ; expect: [kelpo [a] 1
                                          ; expect: ]

; Plain mold writes as people read; mold/all as load reads back.
probe reduce [mold none mold true mold integer! mold 0.1 + 0.2 mold $1.9999]
; expect: ["none" "true" "integer!" "0.3" "$1.99"]
probe reduce [mold/all none mold/all false mold/all #[unset] mold/all integer!]
; expect: ["#[none]" "#[false]" "#[unset]" "#[datatype! integer!]"]
probe reduce [mold/all 0.1 + 0.2 mold/all 1.5 mold/all $1.9999 mold/all $2 mold/all 1e308 * 10]
; expect: ["0.30000000000000004" "1.5" "$1.9999" "$2.00" "#[decimal! inf]"]
print mold/all make object! [a: 1 w: 'x n: none]
; expect: #[object! [
; expect:     a: 1
; expect:     w: x
; expect:     n: #[none]
; expect: ]]
print mold make object! [a: 1 w: 'x]
; expect: make object! [
; expect:     a: 1
; expect:     w: 'x
; expect: ]

; A loaded object is an object like any other.
o: load mold/all make object! [a: 1 b: [x y] c: make object! [d: "e"]]
probe reduce [object? o o/a o/b o/c/d]    ; expect: [true 1 [x y] "e"]
o/a: 2
probe o/a                                 ; expect: 2
probe same? o get in o 'self              ; expect: true

; A caught error is saved with its fields and loads back as an error.
save file reduce [try [1 / 0]]
e: load file
probe reduce [error? e get in disarm e 'id get in disarm e 'near]   ; expect: [true zero-divide [1 / 0]]

; An object holding functions is written as the code that makes it: do makes it again.
save file make object! [n: 5 twice: func [] [n * 2]]
o: do file
probe o/twice                             ; expect: 10

; What no text carries is an error, not a file that loads back as something else.
looped: copy [1] append/only looped looped
probe get in disarm try [save file looped] 'arg1          ; expect: "a block that holds itself"
o: make object! [a: 1] o/a: o
probe get in disarm try [save file o] 'arg1               ; expect: "an object that holds itself"
probe get in disarm try [save file reduce [1 :print]] 'arg1   ; expect: "native!"
probe mold/all looped                                     ; expect: "[1 [...]]"

; load/header answers the header as an object, with the standard fields, then the values.
loaded: load/header {kelpo [title: "x" version: 1.2.3 tags: [a b] draft: true] 1 2}
probe length? loaded                      ; expect: 3
header: first loaded
probe reduce [header/title header/version header/tags header/draft header/date] ; expect: ["x" 1.2.3 [a b] true none]
probe next loaded                         ; expect: [1 2
                                          ; expect: ]
probe get in disarm try [load/header "1 2"] 'id    ; expect: no-header

; save/header writes a header from a block or from a header object; it loads back.
save/header file [1 2] [title: "Data" version: 2.0.0]
print read file
; expect: kelpo [title: "Data" version: 2.0.0]
; expect: 1 2
probe load file                           ; expect: [1 2
                                          ; expect: ]
header: first load/header file
save/header file "print {hi}" header
do file                                   ; expect: hi
header: first load/header file
probe reduce [header/title header/version header/date] ; expect: ["Data" 2.0.0 none]

; A construction form that names a datatype must build one; any other text is an issue.
probe get in disarm try [load "#[object! [a]]"] 'id         ; expect: invalid
probe get in disarm try [load "#[datatype! nothing!]"] 'id  ; expect: invalid
probe get in disarm try [load "[#[bitset! #{00}"] 'id       ; expect: invalid
probe get in disarm try [load "#[image! 2x2 #{00}]"] 'id    ; expect: invalid
probe load "#[foo] #[none]"               ; expect: [#foo none
                                          ; expect: ]

delete file
delete dir
