; Relative names resolve against the running script's directory.
system/script/path: %/tmp/
save %kelpo-relative-scratch.tmp [1 + 1]
probe do %kelpo-relative-scratch.tmp    ; expect: 2
probe do %./kelpo-relative-scratch.tmp  ; expect: 2
probe load %/tmp/kelpo-relative-scratch.tmp     ; expect: [1 + 1
                                                ; expect: ]
