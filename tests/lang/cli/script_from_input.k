; A script named - is read from standard input.
; no-script
; args: -q - first
; banner: no
; stdin: probe system/options/args
; stdin: print [1 +
; stdin: 2]
; expect: ["first"]
; expect: 3
