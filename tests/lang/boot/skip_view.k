; With K2_SKIP_VIEW the desktop script does not run.
; env: K2_SKIP_VIEW=1
probe native? :alert                    ; expect: true
