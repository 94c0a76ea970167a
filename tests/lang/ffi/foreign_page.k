; The examples of docs/foreign-functions.md, in order: each code block of the page is here as
; it is, with the output it shows marked for the test runner. Change both together.
libc: load/library "libc.so.6"
libm: load/library "libm.so.6"
strlen: make routine! ["Length of a C string" text [string!] return: [integer!]] libc "strlen"
print strlen "hello"            ; expect: 5
cos: make routine! [x [decimal!] return: [decimal!]] libm "cos"
print cos 0.0                   ; expect: 1.0
toupper: make routine! [c [char] return: [char]] libc "toupper"
print toupper #"k"              ; expect: K

free libm
print get in disarm try [cos 0.0] 'id   ; expect: cannot-open

libc: load/library "libc.so.6"
getenv: make routine! [name [string] return: [string]] libc "getenv"
set-env "KELPO_GREETING" "hi there"
print getenv "KELPO_GREETING"   ; expect: hi there
probe getenv "KELPO_NO_SUCH"    ; expect: none
abs: make routine! [n [int] return: [int]] libc "abs"
print abs -7.9                  ; expect: 7

s: make struct! [a [char] b [integer!] c [double]] [#"A" 1 2.5]
print length? third s           ; expect: 13
s/b: 3.9
print s/b                       ; expect: 3
probe first s                   ; expect: [a b c]
probe second s                  ; expect: [#"A" 3 2.5]
probe s                         ; expect: make struct! [a [char] b [integer!] c [double]] [#"A" 3 2.5]

print length? third make struct! [a [char] b [int] c [double]] none             ; expect: 13
print length? third make struct! [aligned a [char] b [int] c [double]] none     ; expect: 16
