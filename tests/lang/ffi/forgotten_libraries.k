; A library nothing holds any more is closed when the collector finds it; one that a
; routine still uses stays open.
name: get-env "KELPO_FFI_TEST_LIBRARY"
mapped?: does [not none? find read %/proc/self/maps "kelpo_ffi_test"]
loop 3 [load/library name]
loop 10 [copy "x"]                ; newer values in the places the last one passed through
recycle
probe mapped?                                             ; expect: false
lib: load/library name
add: make routine! [a [int] b [int] return: [int]] lib "kt_add"
lib: none
recycle
probe mapped?                                             ; expect: true
probe add 2 3                                             ; expect: 5
