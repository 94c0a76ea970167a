; The port model: port objects and their state, specs from files, strings, URLs,
; blocks and objects, ports that are plain objects, modes, query and wait.
dir: %/tmp/kelpo-ports-model/
if exists? dir [delete-dir dir]
make-dir/deep dir
f: append copy dir %m.txt
write f "hello"

; a native port is an object with the 45 port words and a state object
p: open/read f
probe reduce [port? p  type? p  object? p  index? p]      ; expect: [true port! true 1]
probe reduce [p/scheme p/status p/size p/rts-cts date? p/date]  ; expect: [file file 5 true true]
probe p/state/misc                      ; expect: [172 1 "/tmp/kelpo-ports-model/m.txt"]
probe reduce [p/state/func p/state/num p/state/tail p/state/inBuffer]  ; expect: [1 1 1 "hello"]
probe p/state/with                      ; expect: "^M^/"
probe copy/part find mold p "scheme" 13  ; expect: "scheme: 'file"
probe copy/part find mold p "awake" 11  ; expect: "awake: none"
q: open to-string f
probe q/state/misc/1                    ; expect: 176
probe equal? q/target p/target          ; expect: true
close q
close p
probe port? make object! [__port: true] ; expect: true
probe port? 5                           ; expect: false

; the series actions still serve everything that is not a port
probe length? [a b]                     ; expect: 2
probe first [x y]                       ; expect: x
probe head insert copy "bc" "a"         ; expect: "abc"
probe copy/part "abcd" 2                ; expect: "ab"

; specs: file URLs, blocks and objects
p: open to-url append copy "file://" f
probe p/target                          ; expect: %/tmp/kelpo-ports-model/m.txt
close p
p: open [scheme: 'file path: dir target: %m.txt]
probe p/target                          ; expect: %/tmp/kelpo-ports-model/m.txt
close p
spec: make object! [scheme: 'file path: none target: f]
p: open spec
probe p/size                            ; expect: 5
close p
probe write [target: f] "from a block"  ; expect: [target: f]
probe read [scheme: 'file path: dir target: %m.txt]   ; expect: "from a block"
probe read make object! [scheme: 'file target: f]     ; expect: "from a block"
write [scheme: 'console] "to the console^/"           ; expect: to the console
probe get in disarm try [open [a: 1]] 'arg1           ; expect: "block"
probe get in disarm try [open foo://x] 'arg1          ; expect: "foo"
probe read [scheme: 'foo host: "h"]     ; expect: none
probe read [scheme: 'dns host: "x"]     ; expect: none
; a spec that names no file, host or port is refused, never read or written as the
; script's folder; the plain object open gives for a web URL names nothing either
foreach spec reduce [[] [a: 1] [scheme: 'file] make object! [a: 1] open http://127.0.0.1:1/x] [
    probe reduce [get in disarm try [read spec] 'id  get in disarm try [write spec "x"] 'arg1]
]
; expect: [invalid-spec "block"]
; expect: [invalid-spec "block"]
; expect: [invalid-spec "block"]
; expect: [invalid-spec "block"]
; expect: [invalid-spec "block"]

; ports without a native record
s: open sound://
probe reduce [port? s  s/scheme  s/url  s/state]      ; expect: [true sound sound:// none]
probe same? s insert s make object! [rate: 1000 channels: 1 bits: 8 data: #{00000000000000000000}]  ; expect: true
probe s/state                           ; expect: 10
probe wait s                            ; expect: none
close s
probe s/state                           ; expect: none
m: open [scheme: 'esmtp host: "mail.example" port-id: 2525]
probe reduce [m/scheme m/host m/port-id m/__smtp m/__sock]   ; expect: [esmtp "mail.example" 2525 true -1]
probe get in disarm try [insert m ["a@b" ["c@d"] "text"]] 'arg1   ; expect: "mail.example"
m: open [scheme: 'smtp]
probe reduce [m/scheme m/port-id]       ; expect: [smtp 25]
g: open [scheme: 'dns host: "x"]
probe reduce [port? g  words-of-g: length? g  g/feel g/spec g/state g/data]   ; expect: [false 4 none none none none]

; modes
p: open/lines/read f
probe get-modes p 'lines                ; expect: true
probe get-modes p 'binary               ; expect: false
probe get-modes p 'seek                 ; expect: false
probe get-modes p [lines]               ; expect: none
probe get in disarm try [get-modes p 'colour] 'arg1       ; expect: colour
probe get in disarm try [get-modes make object! [] 'lines] 'arg1   ; expect: lines
probe set-modes p [lines false binary on]                 ; expect: none
probe reduce [get-modes p 'lines get-modes p 'binary]     ; expect: [false true]
set-modes p [lines: yes]
probe get-modes p 'lines                ; expect: true
probe get in disarm try [set-modes p [no-delay: true]] 'arg1   ; expect: no-delay:
probe get in disarm try [set-modes p [owner-read true]] 'arg1  ; expect: owner-read
probe get in disarm try [set-modes p 'world-write] 'arg1       ; expect: world-write
probe set-modes p [no-delay true 5 keep-alive]            ; expect: none

; query answers false for network ports only
probe query p                           ; expect: none
probe query f                           ; expect: none

; wait: times return, ports are ready at once and wake their awake function
probe wait 0                            ; expect: none
probe wait 0:00                         ; expect: none
probe wait 0.01                         ; expect: none
probe wait none                         ; expect: none
probe wait []                           ; expect: none
woken: 0
p/awake: func [port] [woken: woken + 1]
probe same? p wait p                    ; expect: true
q: open/read f
probe same? p wait [p 0.5]              ; expect: true
probe length? wait/all [p q 1]          ; expect: 2
probe woken                             ; expect: 3
probe wait [0.01]                       ; expect: none
close p
close q

delete-dir dir
probe exists? dir                       ; expect: false
