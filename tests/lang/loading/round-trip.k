; Every datatype with a literal or a construction form comes back as the same value of
; the same type through mold/all and load, through save and load/all of a block holding
; it, and through save/all and load of the value alone. "The same" is judged by type and
; by the text mold/all writes, which keeps every digit, byte and field.

; Values the notation writes directly, words and paths among them.
literals: [
    0 -1 9223372036854775807 -9223372036854775808
    1.5 -0.25 1e-300 1.7976931348623157e308
    #"a" #"^@" #"^"" #"^/" #"^(FF)"
    1.2.3 255.0.128.4 1.2.3.4.5.6.7.8.9.10
    3x4 -5x0
    "" "plain" {say "hi"} "a^/b^/c^/d" "tab^-nul^@end" "caret ^^ and ^{ brace"
    #{} #{00FF10} #{000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021}
    [] [1 [2 [3]] "x"] (1 + 2) [a (b) [c]]
    word set-word: :get-word 'lit-word /refinement
    a/b/c a/1/2.5 :a/b 'a/b a/b:
    %file.txt %"with space.txt" %dir/
    http://example.com/a?b=c user@example.com #issue <tag attr="v">
    1:30 -1:30 0:00:00.25 100:00:01
    1-Jan-2000 29-Feb-2024/23:59:59 1-Jan-2000/10:00:00.5+5:30 1-Jan-2000/10:00-8:00
    $1.50 -$1.50 $0.01
]

; Values only evaluation makes: their plain mold reads back as something else.
made: reduce [
    none true false
    integer! block! datatype!
    0.1 + 0.2 1.0 / 3 -0.0 1e308 * 10 -1e308 * 10 (1e308 * 10) - (1e308 * 10)
    $1.9999 -$0.0001 $1 / 3
    make object! [a: 1 b: "two" c: none d: [x y] e: 'w f: make object! [g: true]]
    make object! []
    make bitset! "abc" make bitset! [#"a" - #"z" #"0" - #"9"]
    make image! [2x1 #{FF0000 00FF00}]
    to url! "no scheme here" to tag! "a>b" to issue! "has space"
    to word! "1" to set-word! "a@b"
    1-Jan-0000 - 1 1-Jan-0000/10:00-8:00 - 400
    to path! reduce ['a none [b] "s" 1.5 2x3] to set-path! reduce ['a to word! "1"]
    try [1 / 0] try [append 1 2] make error! "boom"
    head insert tail copy [a b] none
]

table: append copy literals made
append/only table made
append table #[unset]

; Each datatype with a text is in the table: all but function!, native!, op!, routine!,
; library!, struct! and vector!, which have none (a port is an object holding those).
types: copy []
foreach value table [if not find types mold type? :value [append types mold type? :value]]
print length? types                                   ; expect: 34

same-value?: func [a [any-type!] b [any-type!]] [
    all [equal? type? :a type? :b  (mold/all :a) == (mold/all :b)]
]

random/seed now
dir: rejoin [%/tmp/kelpo-round-trip- random/secure 1000000000 "/"]
make-dir dir
file: dir/data.k

lost: 0
foreach value table [
    text: mold/all :value
    back: load/all text
    if not all [1 = length? back same-value? :value first back] [
        print ["mold/all:" text "->" mold/all back]
        lost: lost + 1
    ]
    save file reduce [:value]
    back: load/all file
    if not all [1 = length? back same-value? :value first back] [
        print ["save:" text "->" mold/all back]
        lost: lost + 1
    ]
    save/all file :value
    ; A block is saved as its values; the block load answers breaks its last line.
    back: either block? :value [append copy [] load/all file] [load file]
    if not same-value? :value :back [
        print ["save/all:" text "->" mold/all :back]
        lost: lost + 1
    ]
]
print ["values:" length? table "lost:" lost]          ; expect: values: 94 lost: 0

; The whole table at once: save writes the block's values, load reads them all back
; (the line breaks between them are layout, not data).
save file table
back: load file
print length? back                                    ; expect: 94
repeat i length? table [
    if not same-value? pick table i pick back i [print ["lost at" i mold/all pick table i]]
]

delete file
delete dir
