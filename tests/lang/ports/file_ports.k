; File ports: how each refinement opens, reads and writes at positions, the counts
; that are clamped, closing, and descriptors that do not leak into other programs.
dir: %/tmp/kelpo-ports-files/
if exists? dir [delete-dir dir]
make-dir/deep dir
f: append copy dir %data.txt
write f "0123456789"

; opening never empties a file unless /new asks; read-only never creates
missing: append copy dir %missing.txt
probe get in disarm try [open/read missing] 'id           ; expect: cannot-open
probe exists? missing                   ; expect: false
p: open f
close p
probe read f                            ; expect: "0123456789"
p: open missing
probe exists? missing                   ; expect: true
close p
p: open/new f
probe p/size                            ; expect: 0
insert p "0123456789"
close p
probe read f                            ; expect: "0123456789"

; state flags: readable 1, writable 2, /new 8, /seek or /direct 524288, on 512
foreach spec [[open/read f] [open/write f] [open f] [open/seek f] [open/direct/read f]] [
    p: do spec
    prin [p/state/flags ""]
    close p
]
print ""                                ; expect: 513 514 515 524803 524801

; a plain /read buffers the file and reads do not consume it
p: open/read f
probe copy/part p 3                     ; expect: "012"
probe copy p                            ; expect: "0123456789"
probe length? p                         ; expect: 10
probe read p                            ; expect: "0123456789"
probe get in disarm try [insert p "x"] 'id                ; expect: cannot-open
close p

; /seek moves through the buffer; counts never go outside it
p: open/read/seek f
probe copy/part p 3                     ; expect: #{303132}
probe copy/part p 3                     ; expect: #{333435}
probe copy/part p -2                    ; expect: #{}
probe copy/part p 100                   ; expect: #{36373839}
probe copy/part p 1                     ; expect: #{}
probe copy p                            ; expect: #{30313233343536373839}
close p

; /direct reads from the disk at the position; writes go at the position too
p: open/direct f
probe length? p                         ; expect: 0
probe copy/part p 4                     ; expect: "0123"
insert p "ab"
probe copy p                            ; expect: "6789"
probe copy p                            ; expect: ""
insert p #"!"
insert p next #{2B2D}
insert p [x 1]
probe p/size                            ; expect: 17
close p
probe read f                            ; expect: "0123ab6789!-[x 1]"

; read-io and write-io: counts clamped to the file and to the buffer
write f "0123456789"
p: open/direct f
b: copy #{}
probe read-io p b 4                     ; expect: 4
probe read-io p b 1000000000000         ; expect: 6
probe read-io p b 5                     ; expect: 0
probe read-io p b -3                    ; expect: 0
probe b                                 ; expect: #{30313233343536373839}
probe write-io p "abcdef" 2             ; expect: 2
probe write-io p "xyz" 1000             ; expect: 3
probe write-io p "xyz" -1               ; expect: 0
probe read-io 5 b 1                     ; expect: 0
close p
probe read f                            ; expect: "0123456789abxyz"

; /lines: reads give lines, writes end each line with CR LF
write f "one^M^/two^/"
p: open/lines/read f
probe copy p                            ; expect: ["one" "two"]
close p
p: open/lines/new f
insert p "a"
insert p "b^/"
write p "c"
close p
probe read/binary f                     ; expect: #{610D0A620A630D0A}

; closing: twice is harmless, reads answer none, writes fail
p: open f
probe close p                           ; expect: none
probe close p                           ; expect: none
probe copy p                            ; expect: none
probe p/state/flags                     ; expect: 1024
probe get in disarm try [insert p "x"] 'id                ; expect: cannot-open

; a folder opens for reading only; its reads list it
p: open/read dir
probe p/status                          ; expect: directory
probe copy p                            ; expect: [%data.txt %missing.txt]
close p
probe get in disarm try [open dir] 'id  ; expect: cannot-open

; every file a port opens is closed when another program starts (close-on-exec)
descriptors: func [/local out] [
    out: copy []
    foreach fd read %/proc/self/fd/ [if #"/" <> last fd [append out fd]]
    out
]
cloexec?: func [fd /local flags] [
    flags: trim find/tail second read/lines append copy %/proc/self/fdinfo/ fd "flags:"
    flags: reverse copy flags
    all [7 <= length? flags  not none? find "2367" pick flags 7]
]
before: descriptors
ports: reduce [open/read f open/new append copy dir %new.txt open/seek f]
fresh: exclude descriptors before
probe length? fresh                     ; expect: 3
foreach fd fresh [prin [cloexec? fd ""]]
print ""                                ; expect: true true true
foreach port ports [close port]
probe exclude descriptors before        ; expect: []

delete-dir dir
probe exists? dir                       ; expect: false
