; run hands its target to the opener as one argument, through no shell; a stand-in
; opener first on PATH records what it was given. Children are reaped as they end.
dir: %/tmp/kelpo-os-run/
if exists? dir [foreach file read dir [delete dir/:file]]
make-dir dir
set-env "PATH" rejoin [to-local-file clean-path %opener/ ":" get-env "PATH"]
set-env "KELPO_OS_OPENER_LOG" "/tmp/kelpo-os-run/opened.txt"

opened: func [/local lines] [
    loop 600 [if exists? dir/opened.txt [break] wait 0.05]
    lines: read/lines dir/opened.txt
    delete dir/opened.txt
    lines
]
probe run none                                       ; expect: none
probe run {a file "with" quotes; $(touch pwned) `x`} ; expect: none
probe opened                    ; expect: [{a file "with" quotes; $(touch pwned) `x`}]
probe exists? %pwned                                 ; expect: false
run http://example.com/a?b=1&c=2
probe opened                                         ; expect: ["http://example.com/a?b=1&c=2"]
run/as %some/file.txt %.txt
probe opened                                         ; expect: ["some/file.txt"]
; a target starting with "-" is a relative name, never an option of the opener
run "--help"
probe opened                                         ; expect: ["./--help"]
run next "xyz"
probe opened                                         ; expect: ["yz"]
run 12:30
probe opened                                         ; expect: ["12:30"]
; the compatibility natives open nothing
probe reduce [browse http://example.com do-browser "x" access-os 'user]   ; expect: [none none none]

; with no opener to be found nothing opens and nothing is reported
old-path: get-env "PATH"
set-env "PATH" "/kelpo-os-run-no-such-folder"
probe run %some/file.txt                             ; expect: none
set-env "PATH" old-path

; every child has been reaped once it ended: none of this process's children is left
children: func [/local self-id found stat] [
    self-id: first parse to-string read/binary %/proc/self/stat none
    found: copy []
    foreach entry read %/proc/ [
        if all [
            attempt [to-integer trim/with to-string entry "/"]
            stat: attempt [to-string read/binary rejoin [%/proc/ entry %stat]]
        ] [
            ; the fields after the name: state, then the parent's id
            stat: parse find/last/tail stat ")" none
            if stat/2 = self-id [append found entry]
        ]
    ]
    found
]
loop 600 [if empty? children [break] wait 0.05]
probe children                                       ; expect: []
