; K2_EXTRA_MODULE runs a module at the end of start-up.
; env: K2_EXTRA_MODULE=extra_module.kx
; expect: extra module ran
probe extra-word                        ; expect: 7
