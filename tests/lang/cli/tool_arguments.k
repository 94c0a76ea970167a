#!/usr/bin/env -S kelpo-view -q
kelpo [title: "Report tool"]
; A script used as a tool: -q keeps the banner off standard output, the arguments after
; the script reach it as strings, the #! line is skipped with the header kept, and
; quit/return sets the exit status.
; args: -q
; script-args: alpha "two words" --flag
; banner: no
probe system/options/args               ; expect: ["alpha" "two words" "--flag"]
print system/script/title               ; expect: Report tool
print system/options/script             ; expect: tool_arguments.k
quit/return 7
; status: 7
