; An undefined word reports where it was met, then the error is caught normally.
r: try [1 2 undefined-word 3]
e: disarm r
probe e/code                    ; expect: 300
probe e/id                      ; expect: no-value
probe e/arg1                    ; expect: undefined-word
probe :nowhere                  ; expect error: ** Script error: not-defined nowhere
