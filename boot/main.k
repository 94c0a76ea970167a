; The main boot script: one block of four sections, run in order at start-up.
; 1. actions and the operators built from them; 2. natives declared anew;
; 3. the library written in the language; 4. the system object.
[
    [
        add: action [
            "Returns the sum of two values."
            value1 [number! pair! char! money! date! time! tuple!]
            value2 [number! pair! char! money! date! time! tuple!]
        ]
        subtract: action [
            "Returns the second value taken from the first."
            value1 [number! pair! char! money! date! time! tuple!]
            value2 [number! pair! char! money! date! time! tuple!]
        ]
        multiply: action [
            "Returns the product of two values."
            value1 [number! pair! char! money! time! tuple!]
            value2 [number! pair! char! money! time! tuple!]
        ]
        divide: action [
            "Returns the first value divided by the second."
            value1 [number! pair! char! money! time! tuple!]
            value2 [number! pair! char! money! time! tuple!]
        ]
        remainder: action [
            "Returns what is left after dividing the first value by the second."
            value1 [number! pair! char! money! time! tuple!]
            value2 [number! pair! char! money! time! tuple!]
        ]
        power: action [
            "Returns the first number raised to the second."
            number [number!]
            exponent [number!]
        ]
        equal?: action [
            "Returns true when the values are equal."
            value1 value2
        ]
        not-equal?: action [
            "Returns true when the values are not equal."
            value1 value2
        ]
        strict-equal?: action [
            "Returns true when the values are equal and of the same datatype, letter case included."
            value1 value2
        ]
        strict-not-equal?: action [
            "Returns true when the values are not strictly equal."
            value1 value2
        ]
        same?: action [
            "Returns true when the values are the same value."
            value1 value2
        ]
        lesser?: action [
            "Returns true when the first value is less than the second."
            value1 value2
        ]
        greater?: action [
            "Returns true when the first value is greater than the second."
            value1 value2
        ]
        lesser-or-equal?: action [
            "Returns true when the first value is less than or equal to the second."
            value1 value2
        ]
        greater-or-equal?: action [
            "Returns true when the first value is greater than or equal to the second."
            value1 value2
        ]
        and~: action [
            "Returns the first value ANDed with the second."
            value1 [logic! integer! char! tuple! binary! bitset! none!]
            value2 [logic! integer! char! tuple! binary! bitset! none!]
        ]
        or~: action [
            "Returns the first value ORed with the second."
            value1 [logic! integer! char! tuple! binary! bitset! none!]
            value2 [logic! integer! char! tuple! binary! bitset! none!]
        ]
        xor~: action [
            "Returns the first value exclusive-ORed with the second."
            value1 [logic! integer! char! tuple! binary! bitset! none!]
            value2 [logic! integer! char! tuple! binary! bitset! none!]
        ]
        infix "+" add
        infix "-" subtract
        infix "*" multiply
        infix "/" divide
        infix "**" power
        infix "//" remainder
        infix "=" equal?
        infix "<>" not-equal?
        infix "<" lesser?
        infix ">" greater?
        infix "<=" lesser-or-equal?
        infix ">=" greater-or-equal?
        infix "=?" same?
        infix "==" strict-equal?
        infix "!=" not-equal?
        infix "!==" strict-not-equal?
        infix "and" and~
        infix "or" or~
        infix "xor" xor~
    ]
    [
    ]
    [
        on: yes: true
        off: no: false
        zero: 0
        null: #"^@"
        backspace: bs: #"^H"
        tab: #"^-"
        newline: lf: #"^/"
        newpage: #"^L"
        slash: #"/"
        backslash: #"\"
        escape: #"^["
        cr: #"^M"
        crlf: "^M^/"
        KELPO: system
        q: :quit
        min: :minimum
        max: :maximum
        abs: :absolute
        !: :not
        bind?: :bound?
        closure!: function!
        view?: link?: net-watch: false
        core?: face?: pro?: command?: sdk?: false
        boot-list: []
        unset 'action
        unset 'infix
    ]
    [
        System: make object! [
            version: 2.7.8
            build: none
            product: 'core
            core: 2.7.8
            platform: 0.3.1
            words: none
            license: none
            options: make object! [
                home: "./"
                script: none
                args: []
                boot: none
                quiet: false
                binary-base: 16
            ]
            user: make object! [
                name: none
                email: none
            ]
            script: make object! [
                title: "Untitled"
                header: none
                parent: none
                path: %./
                args: []
            ]
            standard: make object! [
                script: [title: "Untitled" date: none name: none version: none file: none author: none]
                error: make object! [
                    code: 0 type: 'user id: 'error arg1: arg2: arg3: near: where: none
                ]
                port: none
                face: none
                feel: none
                para: make object! [
                    origin: 2x2 margin: 2x2 indent: 0x0 tabs: 40 wrap?: true scroll: 0x0
                ]
                font: make object! [
                    name: "DejaVu Sans" style: none size: 12 color: 0.0.0 offset: 2x2
                    space: 0x0 align: 'center valign: 'center shadow: none
                ]
                sound: make object! [
                    type: 'wave rate: 44100 channels: 1 bits: 16 volume: 1.0 data: none
                ]
            ]
            schemes: make object! [
                default: make object! [host: none port-id: none user: none pass: none]
            ]
            network: make object! [
                host: none
                host-address: none
            ]
            view: make object! [
                screen-face: make object! [
                    pane: []
                    size: 1024x768
                    offset: 0x0
                ]
                focal-face: none
                caret: none
                vid: none
            ]
        ]
    ]
]
