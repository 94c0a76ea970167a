; --do code sees the arguments after it; -q before it drops the banner.
; no-script
; args: -q --do "probe system/options/args quit/return 300 - 255" x "y z"
; banner: no
; expect: ["x" "y z"]
; status: 45
