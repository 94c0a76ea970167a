; The console session of docs/guide.md: an expression typed at the prompt, its value after ==.
; no-script
; stdin: 1 + 2
; expect: >> == 3
; expect: >>
