; What start-up leaves in place.
probe length? datatypes                 ; expect: 41
probe first datatypes                   ; expect: none!
probe last datatypes                    ; expect: struct!
probe system/version                    ; expect: 2.7.8.3.1
probe system/core                       ; expect: 2.7.8
probe system/product                    ; expect: Vado
probe system/build                      ; expect: 1-Jan-2011/16:39:07-8:00
probe system/options/binary-base        ; expect: 16
probe native? :print                    ; expect: true
probe op? :+                            ; expect: true
probe op? :add                          ; expect: false
probe native? :forall                   ; expect: true
probe native? :round                    ; expect: true
probe 1 =? 1                            ; expect: true
probe "a" == "A"                        ; expect: false
probe 1 != 2                            ; expect: true
probe object? KELPO                     ; expect: true
probe value? 'action                    ; expect: false
probe system/view/screen-face/size      ; expect: 1024x768
probe object? face                      ; expect: true
probe face/size                         ; expect: 100x100
