; no-script
; args: -h
; expect: Usage: kelpo-view [options] [script]
; expect:   -s file   run script
; expect:   -q        quiet
; expect:   --do code run code
