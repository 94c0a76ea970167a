; A script raises an error of its own by doing an error! value; try hands it back.
e: make error! "boom"
r: try [do e]
probe same? r e                         ; expect: true
probe get in disarm r 'arg1             ; expect: "boom"
probe attempt [do e 1]                  ; expect: none
do e                                    ; expect error: ** Script error: message boom
