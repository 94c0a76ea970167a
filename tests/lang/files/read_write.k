; Whole-file read and write: round trips, refinements, odd names, and writes that
; fail without harming what was there.
dir: %/tmp/kelpo-files-rw/
if exists? dir [delete-dir dir]
make-dir/deep dir
f: append copy dir %f.txt

; text and binary round trips, NUL bytes and CR LF kept as they are
probe write f "one^/two"                ; expect: %/tmp/kelpo-files-rw/f.txt
probe read f                            ; expect: "one^/two"
write f #{00410042FF0D0A}
probe read/binary f                     ; expect: #{00410042FF0D0A}
probe length? read f                    ; expect: 7
write f "a^M^/b^M^/^/c"
probe read/binary f                     ; expect: #{610D0A620D0A0A63}
probe read/lines f                      ; expect: ["a" "b" "" "c"]
write f "x^/y^/"
probe read/lines f                      ; expect: ["x" "y"]

; what is written: strings from their position, binaries from their head,
; anything else molded; /lines forms each value on its own line
write f next "abc"
probe read f                            ; expect: "bc"
write f next #{010203}
probe read/binary f                     ; expect: #{010203}
write f 12
probe read f                            ; expect: "12"
write f [a "b" 1]
probe read f                            ; expect: {[a "b" 1]}
write/lines f [a "b c" 1]
probe read/binary f                     ; expect: #{610A6220630A310A}
write/lines f "one"
probe read f                            ; expect: "one^/"

; /append adds, a plain write replaces
write f "start"
write/append f "-more"
write/append f #{21}
probe read f                            ; expect: "start-more!"
write f "new"
probe read f                            ; expect: "new"

; /part counts are clamped: negative or too large means all
write f "abcdef"
probe read/part f 3                     ; expect: "abc"
probe read/part f -1                    ; expect: "abcdef"
probe read/part f 1000000000000         ; expect: "abcdef"
probe read/part f 0                     ; expect: ""
write/part f "abcdef" 2
probe read f                            ; expect: "ab"
write/part f "abcdef" -5
probe read f                            ; expect: "abcdef"
write/part f "abcdef" 100
probe read f                            ; expect: "abcdef"
write/part f #{0102030405} 2
probe read/binary f                     ; expect: #{0102}

; names with spaces, non-ASCII bytes and a leading dash
odd: reduce [%"a b.txt" to-file "^(C3)^(A9)t^(E9).txt" %-dash.txt %"--x y"]
foreach name odd [write append copy dir name name]
foreach name odd [probe equal? read append copy dir name form name]
; expect: true
; expect: true
; expect: true
; expect: true
probe length? read dir                  ; expect: 5

; failing writes raise and leave the old contents alone
box: append copy dir %box/
make-dir box
write append copy box %keep.txt "kept"
probe get in disarm try [write box "x"] 'id           ; expect: cannot-open
probe get in disarm try [write append copy dir %box "x"] 'arg1   ; expect: "/tmp/kelpo-files-rw/box"
probe read append copy box %keep.txt    ; expect: "kept"
probe get in disarm try [write %/dev/full "x"] 'id    ; expect: cannot-open
old: append copy dir %old.txt
write old "old"
probe get in disarm try [write append copy old "^@junk" "new"] 'id   ; expect: cannot-open
probe read old                          ; expect: "old"
probe get in disarm try [write append copy dir %missing/x.txt "x"] 'arg1   ; expect: "/tmp/kelpo-files-rw/missing/x.txt"
probe get in disarm try [read append copy dir %missing.txt] 'id            ; expect: cannot-open
probe get in disarm try [read append copy dir %box] 'id                    ; expect: cannot-open
probe get in disarm try [read 5] 'id                                       ; expect: expect-arg

; replacing a file leaves no temporary file behind
; (sorted without regard to case, byte by byte)
probe head remove back tail read dir    ; expect: [%"--x y" %-dash.txt %"a b.txt" %box/ %f.txt %old.txt]

delete-dir dir
probe exists? dir                       ; expect: false
read %/tmp/kelpo-files-rw/gone.txt      ; expect error: ** Script error: cannot-open /tmp/kelpo-files-rw/gone.txt
