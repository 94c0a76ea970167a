; launch starts this interpreter again with -s and the script as one argument each: a
; script name holding spaces, quotes, ";" and "$(...)" reaches the child untouched and
; no shell runs. Each child writes its command line (NULs shown as "|") and what it
; sees of the environment, and the parent waits for that file.
dir: %/tmp/kelpo-os-launch/
if exists? dir [foreach file read dir [delete dir/:file]]
make-dir dir
child: {write/binary %/tmp/kelpo-os-launch/args.tmp read/binary %/proc/self/cmdline
write %/tmp/kelpo-os-launch/env.tmp any [get-env "KELPO_OS_CHILD" "unset"]
rename %/tmp/kelpo-os-launch/args.tmp %args.txt}

; The child's banner comes before it writes the file, so it is printed at a known place.
await: func [file /local bytes at] [
    loop 600 [if exists? file [break] wait 0.05]
    bytes: read/binary file
    at: bytes
    while [at: find at #{00}] [change at "|"]
    to-string bytes
]
; The executable's own path is this build's: shown as the name it ends with.
show: func [/local line program] [
    line: await dir/args.txt
    program: copy/part line find line "|"
    print [find/tail/last program "/" find line "|"]
    print read dir/env.tmp
    delete dir/args.txt
]

set-env "KELPO_OS_CHILD" "seen by the child"
odd: rejoin [dir {a b "q" ; $(touch pwned) 'x'.k}]
write to-file odd child
launch to-file odd
show
; expect: KELPO 2 clone -- 2.7.8.3.1 (zido34-2026-11-29)
; expect: kelpo-view |-s|/tmp/kelpo-os-launch/a b "q" ; $(touch pwned) 'x'.k|
; expect: seen by the child
probe exists? %pwned                                 ; expect: false

; /as-is splits the value at blanks, double quotes grouping; /install adds its option
write dir/plain.k child
set-env "KELPO_OS_CHILD" ""
launch/as-is/install rejoin [dir {plain.k one "two words" -x}]
show
; expect: KELPO 2 clone -- 2.7.8.3.1 (zido34-2026-11-29)
; expect: kelpo-view |-i|-s|/tmp/kelpo-os-launch/plain.k|one|two words|-x|
; expect: unset
launch/uninstall dir/plain.k
show
; expect: KELPO 2 clone -- 2.7.8.3.1 (zido34-2026-11-29)
; expect: kelpo-view |-u|-s|/tmp/kelpo-os-launch/plain.k|
; expect: unset
