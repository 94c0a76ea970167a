KELPO [
    title: "Mezzanine Extensions"
]

; The library's second layer, run after the main boot script: reflection, type groups,
; help and the other words a person uses at the console, text encodings, markup and CGI,
; user settings, an XML parser and a few checks. It is written with the natives and the
; main library only. The helpers that more than one word needs live in the `use` block
; below and stay out of the global context.

use [
    text-of pad clip one-line wrap-print raise kind-of spec-parts arg-label usage-line
    show-function arg-line field-line global-words path-value name-of char-range
    pseudo-types has-type? expand-type elapsed hex-value utf8-of home-file next-expression boot-done
    setting-starts setting-line? settings-text
] [

    ; ---------------------------------------------------------------- helpers

    ; A new string of the forms of a block's values, reduced once.
    text-of: func [values [block!] /local out] [
        out: copy ""
        foreach value reduce values [insert tail out form :value]
        out
    ]

    ; A copy of a text padded with spaces to a width.
    pad: func [text [string!] width [integer!]] [
        text: copy text
        if width > length? text [insert/dup tail text " " width - length? text]
        text
    ]

    ; A text cut to a width, ending in "..." when it was longer.
    clip: func [text [string!] width [integer!]] [
        either width < length? text [
            text-of [copy/part text width - 3 "..."]
        ] [text]
    ]

    ; A text on one line: every run of blanks and line ends becomes one space.
    one-line: func [text [string!]] [trim/lines copy text]

    ; Prints a text wrapped at 78 columns, each line indented; with /hang the lines after
    ; the first are indented four columns more.
    wrap-print: func [text [string!] indent [integer!] /hang /local line lead width] [
        line: copy ""
        lead: pad "" indent
        width: 78 - indent
        foreach word parse/all one-line text " " [
            if all [not empty? line width < ((length? line) + 1 + length? word)] [
                print text-of [lead line]
                line: copy ""
                if hang [indent: indent + 4 hang: false]
                lead: pad "" indent
                width: 78 - indent
            ]
            if not empty? line [insert tail line " "]
            insert tail line word
        ]
        if not empty? line [print text-of [lead line]]
    ]

    ; A string of the characters from one code to another.
    char-range: func [from [char!] upto [char!] /local out n] [
        out: copy ""
        n: to-integer from
        while [n <= to-integer upto] [insert tail out to-char n n: n + 1]
        out
    ]

    ; Raises a script error [id] with [arg] through the main library's cause-error; when
    ; that is missing the error names the id as a missing field.
    raise: func [id [word!] arg /local failure] [
        if all [value? 'cause-error any-function? get 'cause-error] [
            cause-error 'script id :arg
        ]
        failure: make object! []
        do reduce [to-path reduce ['failure id]]
    ]

    ; "native", "operator", "function" or "routine".
    kind-of: func [value [any-function!]] [
        case [
            op? :value ["operator"]
            native? :value ["native"]
            routine! = type? :value ["routine"]
            true ["function"]
        ]
    ]

    ; A function spec taken apart: [title arguments refinements]. Each argument is a block
    ; [word types doc]; each refinement a block [refinement none doc arguments].
    ; Everything after /local is left out.
    spec-parts: func [spec [block!] /local title args refs entry] [
        title: none
        args: copy []
        refs: copy []
        entry: none
        foreach item spec [
            if all [refinement? :item item = /local] [break]
            case [
                string? :item [
                    either entry [
                        if none? third entry [poke entry 3 item]
                    ] [
                        if none? title [title: item]
                    ]
                ]
                block? :item [if all [entry none? second entry] [poke entry 2 item]]
                refinement? :item [
                    entry: reduce [item none none copy []]
                    insert/only tail refs entry
                ]
                any [word? :item lit-word? :item get-word? :item] [
                    entry: reduce [item none none]
                    insert/only tail either empty? refs [args] [fourth last refs] entry
                ]
                set-word? :item [entry: reduce [item none none]]
            ]
        ]
        reduce [title args refs]
    ]

    ; How an argument is written in a usage line: literal arguments keep their quote.
    arg-label: func [word] [either word? :word [form word] [mold :word]]

    ; "name arg1 arg2 /ref arg", or "arg1 op arg2" for an operator.
    usage-line: func [name [string!] value [any-function!] /local parts line] [
        parts: spec-parts third :value
        line: copy ""
        either all [op? :value 2 = length? second parts] [
            line: text-of [arg-label first first second parts " " name " "
                arg-label first second second parts]
        ] [
            line: copy name
            foreach arg second parts [insert tail line text-of [" " arg-label first arg]]
            foreach ref third parts [
                insert tail line text-of [" " mold first ref]
                foreach arg fourth ref [insert tail line text-of [" " arg-label first arg]]
            ]
        ]
        line
    ]

    ; An argument's line of help: its name, description and types.
    arg-line: func [arg [block!]] [
        text-of [
            arg-label first arg
            either third arg [text-of [" -- " third arg]] [""]
            either second arg [text-of [" (" mold/only second arg ")"]] [""]
        ]
    ]

    ; Prints the whole help of a function value called [name].
    show-function: func [name [string!] value [any-function!] /local parts] [
        parts: spec-parts third :value
        print "USAGE:"
        wrap-print/hang usage-line name :value 4
        print ""
        print "DESCRIPTION:"
        wrap-print any [first parts "(no description)"] 4
        wrap-print text-of [name " is " either "operator" = kind-of :value ["an "] ["a "]
            kind-of :value " value."] 4
        if not empty? second parts [
            print ""
            print "ARGUMENTS:"
            foreach arg second parts [wrap-print/hang arg-line arg 4]
        ]
        if not empty? third parts [
            print ""
            print "REFINEMENTS:"
            foreach ref third parts [
                wrap-print/hang text-of [
                    mold first ref either third ref [text-of [" -- " third ref]] [""]
                ] 4
                foreach arg fourth ref [wrap-print/hang arg-line arg 8]
            ]
        ]
    ]

    ; One line of a listing: name, type and a short view of the value, in 78 columns.
    field-line: func [name value [any-type!] /local shown] [
        shown: case [
            not value? 'value [""]
            any-function? :value [any [title-of :value "(no description)"]]
            object? :value [mold/only words-of value]
            true [mold :value]
        ]
        text-of [
            "    " pad form name 15 " " pad mold type? :value 10 " "
            clip one-line shown 46
        ]
    ]

    ; The words of the global context that have a value, in alphabetical order.
    global-words: func [/local words] [
        words: copy []
        foreach word first system/words [
            if all [word? :word value? word] [insert tail words word]
        ]
        sort words
    ]

    ; A block holding the value a path leads to, or none when it leads nowhere. The path
    ; stops at a function: what follows are its refinements.
    path-value: func [path [any-path!] /local value] [
        if not all [word? first path value? first path] [return none]
        set/any 'value get first path
        foreach segment next path [
            case [
                any-function? :value [break]
                all [object? :value word? :segment] [
                    if not find next first value segment [return none]
                    set/any 'value get in value segment
                ]
                error? try [set/any 'value do reduce [to-get-path reduce ['value segment]]] [
                    return none
                ]
            ]
        ]
        reduce [:value]
    ]

    ; The name of a global word that holds a function, or "function" when none does.
    name-of: func [value [any-function!]] [
        foreach word global-words [if same? :value get word [return form word]]
        "function"
    ]

    ; The type names that argument specs test by name, and the datatypes they stand for.
    pseudo-types: [
        number! [integer! decimal!]
        series! [string! binary! block! paren! file! url! email! issue! tag!]
        any-string! [string! file! url! email! issue! tag!]
        any-word! [word! set-word! get-word! lit-word! refinement!]
        any-path! [path! set-path! get-path! lit-path!]
        any-block! [block! paren!]
        any-function! [function! native! op! routine!]
        any-type! [
            none! unset! logic! integer! decimal! char! tuple! pair! string! binary! block!
            word! set-word! get-word! lit-word! refinement! paren! path! file! url! email!
            issue! tag! object! function! native! op! datatype! error! time! date! money!
            image! vector! bitset! set-path! get-path! lit-path! library! routine! struct!
        ]
    ]

    ; Whether a block holds a datatype (find would look for a value of the datatype).
    has-type?: func [types [block!] datatype [datatype!]] [
        foreach type types [if type = datatype [return true]]
        false
    ]

    ; The datatypes a type word or value stands for, as a block.
    expand-type: func [type /local names] [
        if datatype? :type [return reduce [type]]
        if block? :type [
            names: copy []
            foreach item type [insert tail names expand-type :item]
            return names
        ]
        if not any-word? :type [return copy []]
        if names: select pseudo-types to-word type [return reduce names]
        if not value? type [return copy []]
        type: get type
        either any [datatype? :type block? :type] [expand-type :type] [copy []]
    ]

    ; The time from one date to a later one.
    elapsed: func [start [date!] end [date!]] [
        (end/date - start/date) * 24:00 + (end/time - start/time)
    ]

    ; The number a text of hexadecimal digits stands for.
    hex-value: func [digits [string!] /local n] [
        n: 0
        foreach c digits [
            n: n * 16 + (index? find "0123456789abcdef" c) - 1
        ]
        n
    ]

    ; The UTF-8 bytes of a code point, as a string.
    utf8-of: func [code [integer!] /local bytes] [
        bytes: copy ""
        case [
            code < 128 [insert bytes to-char code]
            code < 2048 [
                insert tail bytes to-char 192 + to-integer code / 64
                insert tail bytes to-char 128 + remainder code 64
            ]
            code < 65536 [
                insert tail bytes to-char 224 + to-integer code / 4096
                insert tail bytes to-char 128 + remainder to-integer code / 64 64
                insert tail bytes to-char 128 + remainder code 64
            ]
            true [
                insert tail bytes to-char 240 + to-integer code / 262144
                insert tail bytes to-char 128 + remainder to-integer code / 4096 64
                insert tail bytes to-char 128 + remainder to-integer code / 64 64
                insert tail bytes to-char 128 + remainder code 64
            ]
        ]
        bytes
    ]

    ; The file of the user's settings, in the home folder: system/options/home when a
    ; home was given, else the user's own (HOME), never just the folder a run started in.
    home-file: func [/local home] [
        home: form any [system/options/home "./"]
        if all [home = "./" get-env "HOME"] [home: get-env "HOME"]
        if not find "/\" last home [home: text-of [home "/"]]
        to-file text-of [home "user.k"]
    ]

    ; How save-user's settings begin in the settings script.
    setting-starts: ["set-user-name " "system/user/email:" "system/schemes/default/host:" "system/schemes/pop/host:"]
    setting-line?: func [line [string!]] [
        line: trim/head copy line
        foreach start setting-starts [if find/match line start [return true]]
        false
    ]

    ; Code as the text of a settings script: one expression a line.
    settings-text: func [settings [block!] /local text there] [
        text: copy ""
        while [not tail? settings] [
            there: next-expression settings
            insert tail text mold/only copy/part settings there
            insert tail text newline
            settings: there
        ]
        text
    ]

    ; The position after one whole expression of a block: a function word takes as many
    ; expressions as it has arguments, and infix operators that follow take one more each.
    next-expression: func [code [block!] /infix /local value args parts] [
        value: first code
        code: next code
        case [
            any [set-word? :value set-path? :value] [if not tail? code [code: next-expression code]]
            any [word? :value path? :value] [
                args: copy []
                if all [
                    either word? :value [value? value] [value? first value]
                    any-function? set/any 'value either word? :value [get value] [get first value]
                    not op? :value
                ] [
                    parts: spec-parts third :value
                    insert tail args second parts
                    if path? first back code [
                        foreach ref next first back code [
                            foreach part third parts [
                                if (to-word first part) = to-word ref [insert tail args fourth part]
                            ]
                        ]
                    ]
                ]
                foreach arg args [
                    if not tail? code [
                        code: either word? first arg [next-expression/infix code] [next code]
                    ]
                ]
            ]
        ]
        if not infix [
            while [
                all [
                    not tail? code
                    word? first code
                    value? first code
                    op? get first code
                    not tail? next code
                ]
            ] [code: next-expression/infix next code]
        ]
        code
    ]

    ; ---------------------------------------------------------------- reflection

    reflect: func [
        "Returns a facet of a function or an object: its spec, body, words, values, types or title."
        value [any-type!] "The function or object"
        field [word!] "spec, body, words, values, types or title"
    ] [
        switch/default field [
            spec [spec-of :value]
            body [body-of :value]
            words [words-of :value]
            values [values-of :value]
            types [types-of :value]
            title [title-of :value]
        ] [raise 'invalid-arg field]
    ]

    spec-of: func [
        "Returns a copy of the spec block of a function; none for other values."
        value [any-type!]
    ] [
        either any-function? :value [copy/deep third :value] [none]
    ]

    body-of: func [
        "Returns a copy of the body of a function, or the fields of an object as set-words and values; none for natives."
        value [any-type!]
    ] [
        case [
            function? :value [copy/deep second :value]
            object? :value [third value]
            true [none]
        ]
    ]

    words-of: func [
        "Returns the field words of an object, or the argument words and refinements of a function."
        value [any-type!]
        /local words parts
    ] [
        case [
            object? :value [next first value]
            any-function? :value [
                words: copy []
                parts: spec-parts third :value
                foreach arg second parts [insert tail words to-word first arg]
                foreach ref third parts [
                    insert tail words first ref
                    foreach arg fourth ref [insert tail words to-word first arg]
                ]
                words
            ]
            true [none]
        ]
    ]

    values-of: func [
        "Returns the values of an object's fields, in field order."
        value [any-type!]
    ] [
        either object? :value [next second value] [none]
    ]

    types-of: func [
        "Returns, for each argument word of a function, the block of datatypes it accepts, or none when it accepts any."
        value [any-type!]
        /local types parts
    ] [
        if not any-function? :value [return none]
        types: copy []
        parts: spec-parts third :value
        foreach arg second parts [
            insert/only tail types either second arg [to-typeset second arg] [none]
        ]
        foreach ref third parts [
            insert tail types none
            foreach arg fourth ref [
                insert/only tail types either second arg [to-typeset second arg] [none]
            ]
        ]
        types
    ]

    title-of: func [
        "Returns the description of a function, the first text of its spec; for an object, its title field."
        value [any-type!]
    ] [
        case [
            any-function? :value [first spec-parts third :value]
            all [object? :value find first value 'title] [get in value 'title]
            true [none]
        ]
    ]

    ; ---------------------------------------------------------------- types

    ; Maps are hashes and typesets are blocks of datatypes; get-path! is a datatype of its own.
    map!: hash!
    typeset!: block!
    boot-done: copy []

    any-path!: reduce [path! set-path! get-path! lit-path!]
    any-object!: reduce [object!]
    scalar!: reduce [integer! decimal! char! pair! tuple! money! time! date!]
    immediate!: reduce [
        none! logic! integer! decimal! char! pair! tuple! money! time! date!
        word! set-word! get-word! lit-word! refinement! datatype!
    ]
    internal!: reduce [unset! library! routine! struct!]

    map?: func ["Returns true when the value is a map (a hash)." value [any-type!]] [
        hash? :value
    ]
    get-path?: func ["Returns true when the value is a get-path." value [any-type!]] [
        get-path! = type? :value
    ]
    typeset?: func ["Returns true when the value is a typeset: a block of datatypes." value [any-type!]] [
        if not block? :value [return false]
        foreach item value [if not datatype? :item [return false]]
        true
    ]
    any-path?: func ["Returns true when the value is a path of any kind." value [any-type!]] [
        has-type? any-path! type? :value
    ]
    any-object?: func ["Returns true when the value is an object." value [any-type!]] [
        has-type? any-object! type? :value
    ]
    scalar?: func ["Returns true when the value is a scalar: a number, character, pair, tuple, money, time or date." value [any-type!]] [
        has-type? scalar! type? :value
    ]

    to-map: :to-hash
    to-get-path: func ["Converts a value to a get-path." value [any-type!]] [
        to get-path! :value
    ]
    to-typeset: func [
        "Converts a datatype, a type word or a block of them to a typeset: a block of datatypes, each once. Other values are kept as they are."
        value [any-type!]
        /local types found
    ] [
        types: copy []
        foreach item either block? :value [value] [reduce [:value]] [
            either empty? found: expand-type :item [
                insert/only tail types :item
            ] [
                foreach datatype found [
                    if not has-type? types datatype [insert tail types datatype]
                ]
            ]
        ]
        types
    ]

    ; ---------------------------------------------------------------- help

    dump-obj: func [
        "Returns a text with a line for each field of an object: its name, type and a short form of its value."
        object [object!]
        /match "Only the fields whose name holds a text"
        pattern [string! word!] "The text to look for"
        /local out
    ] [
        out: copy ""
        foreach word next first object [
            if any [not match find form word form pattern] [
                insert tail out field-line word get in object word
                insert tail out newline
            ]
        ]
        out
    ]

    help: func [
        "Prints how to use a word: usage, description, arguments and refinements; with a text or a datatype, lists the matching words."
        'word [any-type!] "A word or path; a string to look for in the names of words; a datatype"
        /local value found name
    ] [
        if not value? 'word [
            print {Use help to learn about a word of the language:

    help append        how to use a function, its arguments and refinements
    help system        the fields of an object
    help "to-"         the words whose names hold a text
    help string!       the words whose values are of a datatype
    what               every function with its description
    source append      the source of a function

Typing ? works the same as help.}
            exit
        ]
        if string? :word [
            found: false
            foreach item global-words [
                if find form item word [
                    if not found [print text-of [{Words whose names hold "} word {":}]]
                    found: true
                    print field-line item get item
                ]
            ]
            if not found [print text-of [{No word's name holds "} word {".}]]
            exit
        ]
        case [
            any-word? :word [
                name: form word
                if not value? word [print text-of [name " is undefined: the word has no value."] exit]
                set/any 'value get word
            ]
            path? :word [
                either value: path-value word [
                    set/any 'value first value
                    name: either any-function? :value [form first word] [form word]
                ] [
                    print text-of [form word " is undefined: the path leads to no value."]
                    exit
                ]
            ]
            any-function? :word [
                set/any 'value :word
                name: name-of :word
            ]
            true [
                set/any 'value :word
                name: mold :word
            ]
        ]
        case [
            any-function? :value [show-function name :value]
            object? :value [
                print text-of [name " is an object with these fields:"]
                prin dump-obj value
            ]
            datatype? :value [
                print text-of [name " is a datatype."]
                found: false
                foreach item global-words [
                    if value = type? get item [
                        if not found [print text-of ["Words whose values are of type " mold value ":"]]
                        found: true
                        print field-line item get item
                    ]
                ]
            ]
            true [
                print text-of [name " is " either find "aeiou" first form type? :value ["an "] ["a "]
                    mold type? :value " of value: " clip one-line mold :value 60]
            ]
        ]
    ]

    ?: :help

    source: func [
        "Prints the source of a function, or how the value of a word is written."
        'word [word! path!] "The word or path whose value to show"
        /local value
    ] [
        either word? word [
            if not value? word [print text-of [word " is undefined: the word has no value."] exit]
            set/any 'value get word
        ] [
            if not value: path-value word [print text-of [word " is undefined: the path leads to no value."] exit]
            set/any 'value first value
        ]
        print text-of [
            form word ": "
            either native? :value [text-of ["native " mold third :value]] [mold :value]
        ]
    ]

    what: func [
        "Prints every function of the global context with the first line of its description."
    ] [
        foreach word global-words [
            if any-function? get word [
                print text-of [
                    pad form word 18 " "
                    clip one-line any [title-of get word "(no description)"] 59
                ]
            ]
        ]
        exit
    ]

    about: func ["Prints the product's name, version and build."] [
        print text-of ["KELPO/" system/product " " system/version
            " -- a language in which code and data share one notation"]
        print text-of ["Core " system/core ", built " system/build]
        print "Type help for help with a word, what for the list of functions."
        exit
    ]

    edition?: func ["Returns the name of the edition of the product that runs: core unless a flag names another."] [
        foreach [flag name] [sdk? sdk command? command pro? pro face? face] [
            if all [value? flag true = get flag] [return name]
        ]
        'core
    ]

    ; ---------------------------------------------------------------- timing

    delta-time: func [
        "Returns the time taken to evaluate a block, to the second the clock gives."
        block [block!]
        /local start
    ] [
        start: now/precise
        do block
        elapsed start now/precise
    ]

    dt: :delta-time

    speed?: func [
        "Returns how many times a small loop of evaluations runs in one second of the clock."
        /local start count x
    ] [
        start: now/precise
        while [start = now/precise] []
        start: now/precise
        count: 0
        while [start = now/precise] [
            loop 100 [x: 1 + 2 * 3 x: x - 1]
            count: count + 100
        ]
        count
    ]

    ; ---------------------------------------------------------------- text encodings

    ascii?: func [
        "Returns true when every character of the value has a code below 128."
        value [any-string! binary! char! integer!]
    ] [
        if integer? value [return to-logic all [value >= 0 value < 128]]
        if char? value [return 128 > to-integer value]
        foreach c value [if 127 < to-integer c [return false]]
        true
    ]

    latin1?: func [
        "Returns true when every character of the value has a code below 256, as every byte of a text has."
        value [any-string! binary! char! integer!]
    ] [
        either integer? value [to-logic all [value >= 0 value < 256]] [true]
    ]

    utf?: func [
        "Returns the encoding a text's byte order mark shows: 8 for UTF-8, 16 or -16 for big- or little-endian UTF-16, 32 or -32 for UTF-32, 0 without a mark."
        data [any-string! binary!]
        /local bytes starts
    ] [
        bytes: to-binary copy/part data 4
        starts: func [mark] [mark = copy/part bytes length? mark]
        case [
            starts #{EFBBBF} [8]
            starts #{0000FEFF} [32]
            starts #{FFFE0000} [-32]
            starts #{FEFF} [16]
            starts #{FFFE} [-16]
            true [0]
        ]
    ]

    invalid-utf?: func [
        "Returns the data at the first byte that is not part of a valid UTF-8 sequence, or none when the whole is valid."
        data [any-string! binary!]
        /utf "Checks UTF-16 or UTF-32 instead"
        num [integer!] "16 or 32 for big-endian, -16 or -32 for little-endian"
        /local bytes i b need low high size unit code
    ] [
        bytes: to-binary data
        i: 1
        either any [not utf 8 = num] [
            while [i <= length? bytes] [
                b: pick bytes i
                need: 0 low: 128 high: 191
                case [
                    b < 128 [need: 0]
                    all [b >= 194 b <= 223] [need: 1]
                    b = 224 [need: 2 low: 160]
                    b = 237 [need: 2 high: 159]
                    all [b >= 225 b <= 239] [need: 2]
                    b = 240 [need: 3 low: 144]
                    b = 244 [need: 3 high: 143]
                    all [b >= 241 b <= 243] [need: 3]
                    true [return at data i]
                ]
                repeat k need [
                    b: pick bytes i + k
                    if any [none? b b < low b > high] [return at data i]
                    low: 128 high: 191
                ]
                i: i + need + 1
            ]
        ] [
            size: either any [num = 16 num = -16] [2] [4]
            unit: func [at-byte /local n] [
                n: 0
                either num > 0 [
                    repeat k size [n: n * 256 + pick bytes at-byte + k - 1]
                ] [
                    repeat k size [n: n * 256 + pick bytes at-byte + size - k]
                ]
                n
            ]
            while [i <= length? bytes] [
                if (i + size - 1) > length? bytes [return at data i]
                code: unit i
                either size = 2 [
                    case [
                        all [code >= 55296 code <= 56319] [
                            if (i + 3) > length? bytes [return at data i]
                            b: unit i + 2
                            if any [b < 56320 b > 57343] [return at data i]
                            i: i + 2
                        ]
                        all [code >= 56320 code <= 57343] [return at data i]
                    ]
                ] [
                    if any [code > 1114111 all [code >= 55296 code <= 57343]] [return at data i]
                ]
                i: i + size
            ]
        ]
        none
    ]

    deline: func [
        "Changes the line ends of a text, CR LF or a lone CR, to LF, and returns it; with /lines returns a block of its lines."
        string [any-string!]
        /lines "Returns a block of the lines instead"
        /local out part other
    ] [
        other: complement charset [#"^M"]
        out: copy ""
        parse/all string [
            any [
                copy part some other (insert tail out part)
                | "^M^/" (insert tail out newline)
                | #"^M" (insert tail out newline)
            ]
        ]
        either lines [
            either empty? out [copy []] [parse/all out "^/"]
        ] [
            change/part string out tail string
            string
        ]
    ]

    enline: func [
        "Changes the LF line ends of a text to the host's line end, and returns it; a block of lines becomes one text with a line end after each line."
        series [any-string! block!]
        /with "Uses another line end"
        end [string! char!] "The line end to use"
        /local out part other
    ] [
        end: form any [end newline]
        if block? series [
            out: copy ""
            foreach line series [insert tail out form line insert tail out end]
            return out
        ]
        other: complement charset [#"^/" #"^M"]
        out: copy ""
        parse/all series [
            any [
                copy part some other (insert tail out part)
                | "^M^/" (insert tail out end)
                | #"^/" (insert tail out end)
                | #"^M" (insert tail out #"^M")
            ]
        ]
        change/part series out tail series
        series
    ]

    ; ---------------------------------------------------------------- markup and CGI

    build-tag: func [
        "Makes a tag from a block: its name, then attributes, each a word followed by its value. Parens are evaluated; an attribute whose value is none is left out, one without a value stands alone; a final / closes the tag."
        values [block!]
        /local out name value
    ] [
        values: compose values
        out: copy ""
        if empty? values [return to-tag out]
        insert tail out either refinement? first values [mold first values] [form first values]
        values: next values
        while [not tail? values] [
            name: first values
            values: next values
            either all [word? :name "/" = form name tail? values] [
                insert tail out " /"
            ] [
                either any [tail? values any-word? first values] [
                    insert tail out text-of [" " form name]
                ] [
                    value: first values
                    values: next values
                    if not none? value [
                        insert tail out text-of [" " form name {="}]
                        foreach c form value [
                            insert tail out switch/default c [
                                #"^"" ["&quot;"] #"&" ["&amp;"] #"<" ["&lt;"]
                            ] [c]
                        ]
                        insert tail out {"}
                    ]
                ]
            ]
        ]
        to-tag out
    ]

    build-markup: func [
        "Returns a copy of a text in which each <% code %> is replaced by the formed value of that code; none and unset values leave nothing, and code that fails leaves its error."
        content [string!] "The text with embedded code"
        /quiet "Code that fails leaves nothing in its place"
        /local out part code result
    ] [
        out: copy ""
        parse/all content [
            any [
                copy part to "<%" "<%" copy code to "%>" "%>" (
                    if part [insert tail out part]
                    code: any [code ""]
                    result: load code
                    if not block? :result [result: reduce [:result]]
                    either error? set/any 'result try [do result] [
                        if not quiet [
                            result: disarm result
                            insert tail out text-of ["***ERROR " result/id " in: " code]
                        ]
                    ] [
                        if all [value? 'result not none? :result] [insert tail out form :result]
                    ]
                )
            ]
            copy part to end (if part [insert tail out part])
        ]
        out
    ]

    decode-cgi: func [
        "Turns form data in URL encoding into a block of set-words and texts; a name given more than once gets a block of its texts."
        data [any-string!] "The query string or form body"
        /local out name value place pieces
    ] [
        out: copy []
        pieces: parse/all form data "&;"
        foreach piece pieces [
            if not empty? piece [
                either place: find piece "=" [
                    name: copy/part piece place
                    value: copy next place
                ] [
                    name: piece
                    value: copy ""
                ]
                foreach text reduce [name value] [
                    while [place: find text "+"] [change place " "]
                ]
                name: dehex name
                foreach c " ^-^/^M[](){}^";" [while [place: find name c] [change place "-"]]
                name: to-set-word name
                value: dehex value
                either place: find out name [
                    either block? second place [
                        insert tail second place value
                    ] [
                        poke place 2 reduce [second place value]
                    ]
                ] [
                    insert tail out reduce [name value]
                ]
            ]
        ]
        out
    ]

    read-cgi: func [
        "Returns the form data of a CGI request as a text: the query string of a GET, the body of a POST."
        /local method length data port line
    ] [
        method: any [get-env "REQUEST_METHOD" "GET"]
        if method <> "POST" [return any [get-env "QUERY_STRING" copy ""]]
        length: to-integer any [get-env "CONTENT_LENGTH" "0"]
        data: copy ""
        port: open console://
        while [all [length > length? data line: read port]] [insert tail data line]
        close port
        copy/part data length
    ]

    ; ---------------------------------------------------------------- user settings

    write-user: func [
        "Writes code as the user's settings script, user.k in the home folder, one expression a line, and returns the file."
        settings [block!] "The code to run when the settings are loaded"
        /local text there
    ] [
        save home-file join "KELPO [title: ^"User settings^"]^/" settings-text settings
    ]

    save-user: func [
        "Saves the user's name, e-mail address, mail server and mail box server to the user's settings script, keeping the script's other lines as they are."
        /local settings text out line-end
    ] [
        settings: copy []
        if system/user/name [insert tail settings compose [set-user-name (system/user/name)]]
        if system/user/email [insert tail settings compose [system/user/email: (system/user/email)]]
        ; Hosts are kept as text: set-net takes words too, which a later run could not read.
        if system/schemes/default/host [
            insert tail settings compose [system/schemes/default/host: (form system/schemes/default/host)]
        ]
        if system/schemes/pop/host [
            insert tail settings compose [system/schemes/pop/host: (form system/schemes/pop/host)]
        ]
        if not exists? home-file [return write-user settings]
        ; The script is edited as text: its header, comments and other lines stay, and
        ; only the lines of these settings are written anew, at its end. One that does
        ; not load stops the save: settings added to it would not load either.
        load/all home-file
        text: read home-file
        out: copy ""
        while [not tail? text] [
            line-end: any [find text newline tail text]
            if not setting-line? copy/part text line-end [
                insert tail out copy/part text line-end
                insert tail out newline
            ]
            text: either tail? line-end [line-end] [next line-end]
        ]
        write home-file join out settings-text settings
        home-file
    ]

    use-user-settings: func [
        "Takes the settings save-user kept for those this run has not set; the settings script is read as data, never run."
        /local code value start
    ] [
        code: attempt [load/all home-file]
        if not block? code [exit]
        while [not tail? code] [
            value: pick code 2
            start: form first code
            case [
                not any [string? :value email? :value] []
                all [start = "set-user-name" string? value none? system/user/name] [system/user/name: value]
                all [start = "system/user/email:" email? value none? system/user/email] [system/user/email: value]
                all [start = "system/schemes/default/host:" string? value none? system/schemes/default/host] [
                    system/schemes/default/host: value
                ]
                all [start = "system/schemes/pop/host:" string? value none? system/schemes/pop/host] [
                    system/schemes/pop/host: value
                ]
            ]
            code: next code
        ]
    ]

    set-user-name: func [
        "Sets the user's name in the system object and returns it."
        name [string!]
    ] [
        system/user/name: name
    ]

    protect-system: func [
        "Protects every word of the global context that has a value, the library's functions and the system object among them."
    ] [
        foreach word first system/words [if value? word [protect word]]
        exit
    ]

    ; ---------------------------------------------------------------- XML

    xml-language: make object! [
        ; Settings and the outcome of the last parse.
        keep-blanks: false  ; true keeps the text between tags that is only blanks
        error: none         ; why the last text given to parse-xml was not well-formed

        blank: charset [" ^-^/^M"]
        name-start: charset reduce [
            char-range #"A" #"Z" char-range #"a" #"z" "_:" char-range to-char 128 to-char 255
        ]
        name-char: union name-start charset reduce [char-range #"0" #"9" "-."]
        hex-digit: charset ["0123456789abcdefABCDEF"]
        digit-char: charset ["0123456789"]
        not-lt: complement charset ["<"]
        entities: ["lt" "<" "gt" ">" "amp" "&" "quot" {"} "apos" "'"]

        ; Text with its character and entity references replaced.
        decode: func ["Returns a text with its character and entity references replaced." text /local out part name code] [
            if none? text [return copy ""]
            if not find text "&" [return text]
            out: copy ""
            parse/all text [
                any [
                    copy part to "&" (if part [insert tail out part]) "&" [
                        "#x" copy code some hex-digit ";" (insert tail out utf8-of hex-value lowercase code)
                        | "#" copy code some digit-char ";" (insert tail out utf8-of to-integer code)
                        | copy name some name-char ";" (
                            insert tail out any [select entities name text-of ["&" name ";"]]
                        )
                        | (insert tail out "&")
                    ]
                ]
                copy part to end (if part [insert tail out part])
            ]
            out
        ]

        ; The element stack while parsing: each open element, the document first.
        stack: none
        node: attrs: name: attr-name: value: text: closed: none

        add-text: func ["Adds text to the open element." text] [
            if any [keep-blanks not parse/all text [any blank]] [
                insert tail third last stack decode text
            ]
        ]
        open-node: func ["Opens an element named by name with the attributes in attrs."] [
            node: reduce [name either empty? attrs [none] [attrs] copy []]
            insert/only tail third last stack node
            insert/only tail stack node
        ]
        close-node: func ["Closes the open element when its name is the tag's; false otherwise." tag /local top] [
            top: last stack
            if 1 = length? stack [
                error: text-of ["</" tag "> closes no open element"]
                return false
            ]
            if not strict-equal? tag first top [
                error: text-of ["</" tag "> does not close <" first top ">"]
                return false
            ]
            if empty? third top [poke top 3 none]
            remove back tail stack
            true
        ]

        attribute: [
            some blank copy attr-name [name-start any name-char] any blank "=" any blank [
                {"} copy value to {"} skip
                | "'" copy value to "'" skip
            ] (insert tail attrs reduce [attr-name decode any [value ""]])
        ]
        markup: [
            "<!--" [thru "-->" | (error: "a comment is not closed") end skip]
            | "<![CDATA[" [
                copy text to "]]>" 3 skip (if text [insert tail third last stack text])
                | (error: "a CDATA section is not closed") end skip
            ]
            | "<?" [thru "?>" | (error: "a processing instruction is not closed") end skip]
            | "<!" any ["[" thru "]" | not ">" skip] ">"
            | "</" copy name [name-start any name-char] any blank ">" (
                closed: either close-node name [[]] [[end skip]]
            ) closed
            | "<" copy name [name-start any name-char] (attrs: copy [])
                any attribute any blank [
                    "/>" (open-node close-node name)
                    | ">" (open-node)
                ]
            | "<" (if not error [error: "a tag is not well-formed"]) end skip
        ]
        document: [any [markup | copy text some not-lt (add-text text)]]

        parse-xml: func [
            "Parses XML text into [document none content]; none when it is not well-formed."
            code [string!]
            /local root
        ] [
            error: none
            root: reduce ['document none copy []]
            stack: reduce [root]
            if not parse/all code document [
                if not error [error: "the text is not XML"]
                return none
            ]
            if 1 < length? stack [
                error: text-of ["<" first last stack "> is not closed"]
                return none
            ]
            if empty? third root [poke root 3 none]
            root
        ]
    ]

    parse-xml: func [
        "Parses XML text into nested blocks: [document none content], where each element is [name attributes content], attributes a block of name and value texts and content a block of texts and elements (none when empty). Comments and processing instructions are left out, entities replaced. Returns none when the text is not well-formed; xml-language/error then tells why."
        code [string!] "The XML text"
    ] [
        xml-language/parse-xml code
    ]

    ; ---------------------------------------------------------------- checks and versions

    assert: func [
        "Raises an error when an expression of the block does not give true; with /type, checks that each word of the block holds a value of the type that follows it."
        conditions [block!] "Expressions to check, or words and types"
        /type "The block holds words each followed by a datatype or a block of datatypes"
        /local here there value types
    ] [
        either type [
            foreach [word types] conditions [
                either value? word [set/any 'value get word] [unset 'value]
                if not has-type? expand-type types type? :value [
                    raise 'assert-failed reduce [word types]
                ]
            ]
        ] [
            here: conditions
            while [not tail? here] [
                there: next-expression here
                if not do copy/part here there [raise 'assert-failed copy/part here there]
                here: there
            ]
        ]
        exit
    ]

    cvs-date: func [
        "Returns the date and time of a version control $Date$ keyword, or none when the text holds none."
        text [string!]
        /local y m d t
    ] [
        either parse/all text [
            thru "$Date: " copy y 4 digit ["/" | "-"] copy m [digit opt digit]
            ["/" | "-"] copy d [digit opt digit] some #" " copy t to " " to end
        ] [
            to-date text-of [y "-" m "-" d "/" t]
        ] [none]
    ]

    cvs-version: func [
        "Returns the revision number of a version control $Revision$ keyword as a tuple, or none when the text holds none."
        text [string!]
        /local v
    ] [
        either parse/all text [thru "$Revision: " copy v to " $" to end] [to-tuple v] [none]
    ]

    do-boot: func [
        "Evaluates a script after the scripts it depends on, each of those only once, and returns the script's value."
        target [file! url! block!] "The script"
        args [any-type!] "Given to the script as system/script/args"
        dependencies [block! none!] "Scripts to evaluate first"
    ] [
        if block? dependencies [
            foreach script dependencies [
                if not find boot-done script [
                    do script
                    insert tail boot-done script
                ]
            ]
        ]
        if object? system/script [system/script/args: :args]
        do target
    ]
]
