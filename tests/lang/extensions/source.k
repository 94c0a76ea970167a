; source prints how a word's value is written: a library function's whole definition,
; a native's spec, any other value molded.

source map?
; expect: map?: func ["Returns true when the value is a map (a hash)." value [any-type!]][
; expect:     hash? :value
; expect: ]
source negate
; expect: negate: native [
; expect:     "Returns the value with its sign changed."
; expect:     number [number! pair! money! time!]
; expect: ]
limit: 100
source limit
; expect: limit: 100
source system/user
; expect: system/user: make object! [
; expect:     name: none
; expect:     email: none
; expect: ]
source no-such-word
; expect: no-such-word is undefined: the word has no value.
