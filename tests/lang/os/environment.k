; Environment variables: round trips, removal, spaces, and the whole environment listed.
; env: KELPO_OS_PRESET=given to the run
probe get-env "KELPO_OS_NO_SUCH_VARIABLE"            ; expect: none
probe get-env "KELPO_OS_PRESET"                      ; expect: "given to the run"
probe get-env 'KELPO_OS_PRESET                       ; expect: "given to the run"
probe set-env "KELPO_OS_A" "1"                       ; expect: none
probe get-env "KELPO_OS_A"                           ; expect: "1"
set-env "KELPO OS SPACED" " a value  with spaces "
probe get-env "KELPO OS SPACED"                      ; expect: " a value  with spaces "
set-env 'KELPO_OS_WORD "from a word"
probe get-env "KELPO_OS_WORD"                        ; expect: "from a word"
; an empty value removes the variable; none is set as its formed text
set-env "KELPO_OS_A" ""
probe get-env "KELPO_OS_A"                           ; expect: none
set-env "KELPO_OS_NONE" none
probe get-env "KELPO_OS_NONE"                        ; expect: "none"
; a value from its position
set-env "KELPO_OS_TAIL" next next "abcd"
probe get-env "KELPO_OS_TAIL"                        ; expect: "cd"

; list-env: name and value strings, the changes above included
env: list-env
probe block? env                                     ; expect: true
probe even? length? env                              ; expect: true
probe select env "KELPO_OS_PRESET"                   ; expect: "given to the run"
probe select env "KELPO OS SPACED"                   ; expect: " a value  with spaces "
probe find env "KELPO_OS_A"                          ; expect: none
probe string? first env                              ; expect: true

; names the host cannot hold are refused, not silently dropped
probe get in disarm try [set-env "A=B" "1"] 'id      ; expect: invalid-arg
probe get in disarm try [set-env "" "1"] 'id         ; expect: invalid-arg
probe get-env "A=B"                                  ; expect: none
