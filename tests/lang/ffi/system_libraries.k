; Calls into the C and math libraries, loading by name, and what happens after free.
libc: load/library "libc.so.6"
libm: load/library "libm.so.6"
probe type? libc                                          ; expect: library!

strlen: make routine! [text [string!] return: [integer!]] libc "strlen"
probe strlen "hello"                                      ; expect: 5
probe strlen next next "hello"                            ; expect: 3
probe strlen none                                         ; expect: 0
probe strlen 12345                                        ; expect: 5
abs: make routine! ["Absolute value" n [int] return: [int]] libc "abs"
probe abs -42                                             ; expect: 42
probe abs 7.9                                             ; expect: 7
toupper: make routine! [c [char] return: [char]] libc "toupper"
probe toupper #"q"                                        ; expect: #"Q"
probe toupper 98                                          ; expect: #"B"
cos: make routine! [x [decimal!] return: [decimal!]] libm "cos"
probe cos 0.0                                             ; expect: 1.0
probe cos 0                                               ; expect: 1.0
probe cos 3.141592653589793                            ; expect: -1.0
getenv: make routine! [name [string] return: [string]] libc "getenv"
set-env "KELPO_FFI_VARIABLE" "seen through libc"
probe getenv "KELPO_FFI_VARIABLE"                         ; expect: "seen through libc"
probe getenv "KELPO_FFI_NO_SUCH_VARIABLE"                 ; expect: none
; no return type: the call answers unset
srand: make routine! [seed [int]] libc "srand"
probe unset? srand 1                                      ; expect: true

; a library by its short name: as given, then with ".so", then with "lib" in front
probe type? load/library "kelpo_ffi_test"                 ; expect: library!
probe type? load/library "libkelpo_ffi_test"              ; expect: library!
probe type? load/library %libkelpo_ffi_test.so            ; expect: library!
err: func [code /local e] [e: disarm try code reduce [e/id e/arg1]]
probe err [load/library "kelpo_no_such_library"]          ; expect: [cannot-open "kelpo_no_such_library"]
probe err [load/library "nosuch.so"]                      ; expect: [cannot-open "nosuch.so"]
probe err [make routine! [] libc "kelpo_no_such_entry"]   ; expect: [cannot-open "kelpo_no_such_entry"]
probe err [make routine! [] 12 "strlen"]                  ; expect: [invalid-arg library!]
probe err [make routine! "spec" libc "strlen"]            ; expect: [invalid-arg routine!]
probe err [make library! "libc.so.6"]                     ; expect: [invalid-arg library!]

; after free the library's code is gone: calls raise, a second free does nothing
free libm
probe err [cos 0.0]                                       ; expect: [cannot-open "cos"]
probe free libm                                           ; expect: none
probe err [make routine! [x [double]] libm "sin"]         ; expect: [cannot-open "sin"]
probe strlen "still loaded"                               ; expect: 12
