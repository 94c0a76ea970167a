; The console: input, ask and confirm read standard input; a console port reads
; lines, keeps what a short read-io left, and writes to standard output.
; stdin: first line
; stdin:    Bob
; stdin: YES
; stdin: n
; stdin: stop
; stdin: maybe
; stdin: abcdefghij
; stdin: k
; stdin: next

probe input                             ; expect: "first line"
probe ask "Name? "                      ; expect: Name? "Bob"
probe confirm "Sure? "                  ; expect: Sure? true
probe confirm "Again? "                 ; expect: Again? false
probe confirm/with "Go? " ["go" "stop"] ; expect: Go? false
probe confirm "Really? "                ; expect: Really? none

c: open console://
b: copy ""
probe read-io c b 3                     ; expect: 3
probe read-io c b 100000000000          ; expect: 8
probe b                                 ; expect: "abcdefghij^/"
probe read-io c b -1                    ; expect: 0
probe copy/part c 0                     ; expect: ""
probe copy c                            ; expect: "k^/"
probe input                             ; expect: "next"
probe input                             ; expect: none
probe copy c                            ; expect: none

insert c "out^/"                        ; expect: out
prin "["
probe write-io c "abcdef" 3             ; expect: [abc3
probe write-io c "ab" 99                ; expect: ab2
probe c/state/flags                     ; expect: 4719107
close c
probe c/state/flags                     ; expect: 1024
