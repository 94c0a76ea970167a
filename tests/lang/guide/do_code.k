; The command line of docs/guide.md that runs a line of code.
; no-script
; args: --do "print 42"
; expect: 42
