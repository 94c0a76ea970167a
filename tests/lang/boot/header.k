kelpo [
    title: "My App"
]
; A script's header fills system/script.
probe system/script/title               ; expect: "My App"
probe system/script/header              ; expect: [
                                        ; expect:     title: "My App"
                                        ; expect: ]
probe #"/" = last form system/script/path       ; expect: true
probe #"/" = first form system/script/path      ; expect: true
