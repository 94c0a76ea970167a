; Relative names resolve against the running script's directory.
save %relative-scratch.tmp [1 + 1]
probe do %relative-scratch.tmp          ; expect: 2
probe do %./relative-scratch.tmp        ; expect: 2
