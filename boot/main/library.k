; The library written in the language: the third section of the main boot script.
; It redefines some natives as functions; host/boot.cpp binds several of them back.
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
; Files, folders and the console. exists?, size?, dir?, rename, delete,
; clean-path, split-path, dirize, make-dir and suffix? get their natives back
; after boot; until then, and for the aliases made from them, these call the
; natives they replace.
exists?: use [host] [host: :exists? func [
    "Returns true when a file or folder exists."
    target [file! url! string!]
] [host target]]
size?: use [host] [host: :size? func [
    "Returns the size of a file in bytes, or none when it does not exist."
    target [file! url! string!]
] [host target]]
dir?: use [host] [host: :dir? func [
    "Returns true when the name refers to a folder."
    target [file! url! string!]
] [host target]]
rename: use [host] [host: :rename func [
    "Renames a file or folder and returns its old name; the new name must not exist."
    old [file!] "The file to rename"
    new [file!] "Its new name"
] [host old new]]
delete: use [host] [host: :delete func [
    "Deletes a file or an empty folder and returns its name."
    target [file! url! string!]
] [host target]]
clean-path: use [host] [host: :clean-path func [
    "Returns a file name made absolute, with . and .. segments resolved."
    target [file! string!]
] [host target]]
split-path: use [host] [host: :split-path func [
    "Returns a block of a file name's folder part and its last part."
    target [file! string!]
] [host target]]
dirize: use [host] [host: :dirize func [
    "Returns a file name or URL ending in a slash."
    path [file! url! string!]
] [host path]]
make-dir: use [host] [host: :make-dir func [
    "Creates a folder and returns its name."
    path [file! string!]
    /deep "Creates the missing parent folders too"
] [either deep [host/deep path] [host path]]]
suffix?: use [host] [host: :suffix? func [
    "Returns the suffix of a file name, dot included, or none."
    path [file! url! string!]
] [host path]]
rm: :delete

undirize: func [
    "Returns a copy of a file name or URL without its trailing slash."
    path [file! url! string!]
] [
    path: copy path
    if all [not tail? path #"/" = last path] [remove back tail path]
    path
]
modified?: func [
    "Returns the date and time a file or folder was last changed, or none."
    target [file! url!]
    /local port date
] [
    if any [url? target not exists? target] [return none]
    port: open/read target
    date: port/date
    close port
    date
]
info?: func [
    "Returns an object with the size, date and type (file or directory) of a file or folder, or none."
    target [file! url!]
] [
    if any [url? target not exists? target] [return none]
    make object! [
        size: size? target
        date: modified? target
        type: either dir? target ['directory] ['file]
    ]
]
what-dir: func [
    "Returns the folder that relative file names start from."
] [
    dirize clean-path system/script/path
]
pwd: :what-dir
change-dir: func [
    "Makes a folder the one that relative file names start from, and returns it."
    dir [file! string!]
] [
    dir: to-file dir
    if any [tail? dir #"/" <> first dir] [dir: append what-dir dir]
    dir: dirize clean-path dir
    if not dir? dir [read dir]
    system/script/path: dir
]
cd: func [
    "Changes the folder relative file names start from; with no folder, prints it."
    'path [file! string! word! path! unset!] "The folder, written as it is"
] [
    if not value? 'path [print what-dir exit]
    change-dir either any-string? path [path] [to-file form path]
]
list-dir: func [
    "Prints the names in a folder, one a line; sub-folders end with a slash."
    dir [file! string! unset!] "The folder; the current one when left out"
] [
    if not value? 'dir [dir: what-dir]
    foreach name read dirize to-file dir [print name]
    exit
]
ls: :list-dir
in-dir: func [
    "Evaluates a block with another folder as the one relative file names start from."
    dir [file! string!]
    block [block!]
    /local old result
] [
    old: system/script/path
    change-dir dir
    set/any 'result do block
    system/script/path: old
    :result
]
delete-dir: func [
    "Deletes a folder with everything inside it, or a file; returns its name."
    dir [file!]
] [
    ; A link to a folder goes as a link: only a real folder that is not empty
    ; refuses the plain delete and has its entries deleted first.
    if error? try [delete undirize dir] [
        dir: dirize dir
        foreach entry read dir [delete-dir append copy dir entry]
        delete dir
    ]
    dir
]
to-relative-file: func [
    "Returns a file name relative to the current folder when it lies inside it, else the name unchanged."
    file [file! string!]
    /local rest
] [
    rest: find/match/case file what-dir
    if none? rest [return file]
    either tail? rest [%./] [copy rest]
]
more: func [
    "Prints the lines of a file."
    file [file! url!]
] [
    foreach line any [read/lines file []] [print line]
    exit
]
echo: use [target print-host prin-host] [
    print-host: :print
    prin-host: :prin
    func [
        "Copies what print and prin show into a file from now on; none or false stops it."
        file [file! none! logic!] "The file, emptied first"
    ] [
        if not file? file [
            set 'print :print-host
            set 'prin :prin-host
            target: none
            exit
        ]
        write file ""
        target: file
        set 'print func [value] [
            value: form either block? :value [reduce value] [:value]
            print-host value
            write/append target append copy value newline
        ]
        set 'prin func [value] [
            value: form either block? :value [reduce value] [:value]
            prin-host value
            write/append target value
        ]
        exit
    ]
]
input: use [console] [console: none func [
    "Reads a line from the console without its line end; none at the end of input."
    /hide "Kept for compatibility; the typing shows"
    /local line part
] [
    if none? console [console: open console://]
    line: none
    while [part: copy console] [
        line: append any [line copy ""] part
        if #"^/" = last part [break]
    ]
    if all [line not tail? line #"^/" = last line] [remove back tail line]
    if all [line not tail? line #"^M" = last line] [remove back tail line]
    line
]]
ask: func [
    "Prints a question and returns the line typed, trimmed; none at the end of input."
    question [series!]
    /hide "Kept for compatibility; the typing shows"
    /local answer
] [
    prin question
    answer: input
    if answer [trim answer]
]
confirm: func [
    "Asks a question and returns true for y or yes, false for n or no, none for anything else."
    question [series!]
    /with "Takes other answers"
    choices [string! block!] "The yes answer, or a block of the yes and the no answer"
    /local answer yes no
] [
    answer: ask question
    yes: ["y" "yes"]
    no: ["n" "no"]
    if with [
        either string? choices [yes: reduce [choices] no: []] [
            yes: reduce [pick choices 1]
            no: reduce [pick choices 2]
        ]
    ]
    case [
        none? answer [none]
        find yes answer [true]
        find no answer [false]
        true [none]
    ]
]
; The library. The helpers named by the two use blocks stay out of the global
; context. A library function that evaluates a block it was given runs it through
; ~do or ~reduce, whose frames hold nothing but their argument, so the words of
; the block that belong to no function do not meet the library function's own
; arguments and locals; ~get and ~set do the same for a word given by a caller.
; Functions marked [throw] let a return or exit inside such a block leave the
; function that wrote the block, as they would without the library function.
empty?: :tail?
use [~do ~reduce ~get ~set ~for ~apply] [
    ; Evaluates a block in a frame of its own.
    ~do: func [[throw] ~code [block! paren!]] [do ~code]

    ; The native for, which counts over integers itself, and the native apply that
    ; calls it with a word as it stands.
    ~for: :for
    ~apply: :apply

    ; Evaluates every expression of a block in a frame of its own.
    ~reduce: func [~code [block! paren!]] [reduce ~code]

    ; The value of a word given by a caller, and setting it.
    ~get: func [~word [any-word!]] [get ~word]
    ~set: func [~word [any-word!] ~value [any-type!]] [set ~word :~value]

    use [~locals ~close ~layout ~value-end ~expression-end] [
        ; Makes the words of [names] local to a copy of [code], made as function bodies
        ; are copied (nested blocks new, strings shared): the words of those names in
        ; it, at any depth, are bound to a new context. Returns the copy and the words.
        ; The copy is the body of a function made for it: use binds in place.
        ~locals: func [names [block!] code [block!]] [
            use names reduce [reduce [second func [] code copy names]]
        ]

        ; A call of a closure: a new context holds its words, a copy of the body is
        ; bound to it and evaluated, and the context lives on after the call.
        ~close: func [words [block!] body [block!] values [block!]] [
            set [body words] ~locals words body
            set words values
            ~do body
        ]

        ; How a function takes its arguments: normal, literal or get for each
        ; argument, then each refinement followed by the kinds of its arguments.
        ~layout: func [function [any-function!] /local layout] [
            layout: make block! 8
            foreach item first :function [
                if all [refinement? :item item = /local] [break]
                case [
                    refinement? :item [insert tail layout item]
                    word? :item [insert tail layout 'normal]
                    lit-word? :item [insert tail layout 'literal]
                    get-word? :item [insert tail layout 'get]
                ]
            ]
            layout
        ]

        ; The position after one value of a block and what it calls: a function
        ; word or path takes as many expressions as it has arguments.
        ~value-end: func [pos [block! paren!] /local value function layout refinements kinds] [
            if tail? pos [return pos]
            value: first pos
            pos: next pos
            if any [set-word? :value set-path? :value] [return ~expression-end pos]
            function: refinements: none
            if word? :value [function: ~get value]
            if all [path? :value word? first value] [
                function: ~get first value
                refinements: next value
            ]
            if not any-function? :function [return pos]
            layout: ~layout :function
            while [all [not tail? layout not refinement? first layout]] [
                pos: either 'normal = first layout [~expression-end pos] [next pos]
                layout: next layout
            ]
            while [all [refinements not tail? refinements]] [
                if kinds: find layout to refinement! first refinements [
                    kinds: next kinds
                    while [all [not tail? kinds not refinement? first kinds]] [
                        pos: ~expression-end pos
                        kinds: next kinds
                    ]
                ]
                refinements: next refinements
            ]
            pos
        ]

        ; The position after one whole expression: a value and the infix operators
        ; that follow it with their right-hand values.
        ~expression-end: func [pos [block! paren!]] [
            pos: ~value-end pos
            while [all [not tail? pos word? first pos op? ~get first pos]] [
                pos: ~value-end next pos
            ]
            pos
        ]

        ; ------------------------------------------------------------ functions and objects

        has: func [
            "Makes a function without arguments, with local words."
            locals [block!] "The local words"
            body [block!] "The code the function evaluates"
        ] [
            func compose [/local (locals)] body
        ]

        function: func [
            "Makes a function from a spec block, a block of local words and a body block."
            spec [block!] "Arguments, refinements, types and documentation"
            vars [block!] "The local words"
            body [block!] "The code the function evaluates"
        ] [
            func compose [(spec) /local (vars)] body
        ]

        funct: func [
            "Makes a function whose body's set-words are local words of it, unless they are arguments or listed with /extern."
            spec [block!] "Arguments, refinements, types and documentation"
            body [block!] "The code the function evaluates"
            /with "Binds the body to an object first"
            object [object! block!] "The object, or a block to make it from"
            /extern "Keeps some set-words out of the local words"
            words [block!] "The words to keep out"
            /local known locals pos
        ] [
            spec: copy spec
            if with [
                if block? object [object: context object]
                bind body: copy/deep body object
            ]
            known: make block! 16
            foreach item spec [if any-word? :item [insert tail known to word! item]]
            if extern [insert tail known words]
            locals: collect-words/deep/set/ignore body known
            if not tail? locals [
                either pos: find spec /local [
                    insert next pos locals
                ] [
                    insert insert tail spec /local locals
                ]
            ]
            func spec body
        ]

        closure: func [
            "Makes a function whose arguments and locals live on after each call, for the blocks and functions made inside it."
            spec [block!] "Arguments, refinements, types and documentation"
            body [block!] "The code the function evaluates"
            /local words args locals?
        ] [
            words: make block! 8
            args: make block! 8
            locals?: false
            foreach item spec [
                case [
                    refinement? :item [
                        either item = /local [locals?: true] [
                            locals?: false
                            insert tail words to word! item
                            insert tail args to word! item
                        ]
                    ]
                    any [word? :item lit-word? :item get-word? :item] [
                        insert tail words to word! item
                        if not locals? [insert tail args to word! item]
                    ]
                ]
            ]
            func spec compose/only [~close (words) (body) reduce (args)]
        ]

        closure?: func [
            "Returns true when the value is a function written in the language; closures are such functions."
            value [any-type!]
        ] [
            function! = type? :value
        ]

        to-function: func [
            "Makes a function from a block of a spec block and a body block; a function is returned as it is."
            value [block! any-function!]
        ] [
            either block? :value [func first value second value] [:value]
        ]

        to-closure: func [
            "Makes a closure from a block of a spec block and a body block, or from a function's spec and body."
            value [block! function!]
        ] [
            either block? :value [closure first value second value] [closure first :value second :value]
        ]

        apply: func [
            "Calls a function with the values of a block as its arguments, unevaluated: each refinement takes a value that says whether it is used, then its arguments."
            function "The function to call; any other value gives none"
            block [block!] "The argument values in the order of the function's spec"
            /only "Kept for compatibility; has no effect"
            /local call path used word
        ] [
            if not any-function? :function [return none]
            call: make block! 8
            path: make block! 4
            used: true
            foreach kind ~layout :function [
                either refinement? kind [
                    used: all [not tail? block first block]
                    if used [insert tail path to word! kind]
                ] [
                    if used [
                        if kind = 'normal [insert tail call 'quote]
                        insert/only tail call pick block 1
                    ]
                ]
                block: next block
            ]
            word: first second ~locals [function] []
            set word :function
            insert call either tail? path [word] [to path! head insert path word]
            do call
        ]

        with: func [
            "Makes an object from a prototype and a block of fields: a set-word takes the value of the expression after it, a word the value written after it; any other prototype is returned as it is."
            prototype [any-type!] "The object to start from"
            spec [block!] "The fields"
            /local fields pos end object value
        ] [
            if not object? :prototype [return :prototype]
            fields: make block! length? spec
            pos: spec
            while [not tail? pos] [
                case [
                    set-word? first pos [
                        end: ~expression-end next pos
                        insert tail fields copy/part pos end
                        pos: end
                    ]
                    word? first pos [
                        insert tail fields to set-word! first pos
                        either tail? next pos [insert tail fields none] [
                            if not paren? second pos [insert tail fields 'quote]
                            insert/only tail fields second pos
                        ]
                        pos: skip pos 2
                    ]
                    true [pos: next pos]
                ]
            ]
            ; the series of the prototype are copied with their words bound as they
            ; were, so the object made from the copy keeps them so
            object: ~do [make prototype []]
            foreach word next first prototype [
                if any-block? value: get in prototype word [set in object word copy/deep value]
            ]
            ~do [make object fields]
        ]

        ; ------------------------------------------------------------ control

        probe: func [
            "Prints the molded form of a value and returns the value."
            value "The value to show, of any type"
        ] [
            print mold :value
            :value
        ]

        ??: func [
            "Prints a word with the molded value it refers to, or a molded value, and returns the value."
            'name [any-type!] "A word, or any value"
        ] [
            either word? :name [
                print rejoin [form name ": " mold ~get name]
                ~get name
            ] [
                print mold :name
                :name
            ]
        ]

        also: func [
            "Returns the first of two values; both are evaluated."
            value1 [any-type!] "The value to return"
            value2 [any-type!] "A value evaluated after it, for its effect"
        ] [
            :value1
        ]

        quote: func [
            "Returns the value written after it, unevaluated."
            :value [any-type!]
        ] [
            :value
        ]

        true?: func [
            "Returns true for a true value: anything but none, false and no value."
            value [any-type!]
        ] [
            not not :value
        ]

        found?: func [
            "Returns true when a value is not none, as find answers when it finds something."
            value [any-type!]
        ] [
            not none? :value
        ]

        default: func [
            "Sets a word to a value when it has no value or none, and returns the word's value."
            'word [word! set-word!] "The word"
            value [any-type!] "The value it takes when it has none"
            /local old
        ] [
            old: ~get word
            either any [unset? :old none? :old] [~set word :value] [:old]
        ]

        resolve: func [
            "Sets fields of an object from the fields of the same names of another object, and returns the first object."
            target [object!] "The object to change"
            source [object!] "The object to take values from"
            /only "Takes only some fields"
            from [block! integer!] "The words of those fields, or the position of the first one among the source's fields"
            /all "Also sets fields that already have a value other than none"
            /local words value
        ] [
            words: next first source
            if only [words: either block? from [from] [at words from]]
            foreach word words [
                if find first target word [
                    if find first source word [
                        value: get in target word
                        if any [all unset? :value none? :value] [
                            set in target word select source word
                        ]
                    ]
                ]
            ]
            target
        ]

        attempt: func [
            [throw]
            "Evaluates a block and returns its value, or none when an error happens in it."
            block [block!] "The block to evaluate"
            /local result
        ] [
            either error? try [result: ~do block none] [none] [:result]
        ]

        throw-on-error: func [
            [throw]
            "Evaluates a block and returns its value; an error raised in it is thrown, as an error value, to the nearest catch."
            block [block!] "The block to evaluate"
            /local result
        ] [
            if error? result: try [~do block] [throw result]
            :result
        ]

        throw-error: func [
            "Raises an error with an id and arguments; try catches it, and its message gives the id and the arguments."
            err-type [word!] "The kind of error: script, math, access, user or another"
            err-id [word!] "The error's id, such as invalid-arg"
            args "An argument, or a block of up to three"
        ] [
            do make error! form reduce [err-id :args]
        ]

        cause-error: func [
            "Raises an error with an id and arguments; try catches it, and its message gives the id and the arguments."
            err-type [word!] "The kind of error: script, math, access, user or another"
            err-id [word!] "The error's id, such as invalid-arg"
            args "An argument, or a block of up to three"
        ] [
            do make error! form reduce [err-id :args]
        ]

        for: func [
            [throw]
            "Evaluates a block with a word counting from a start value to an end value by a step; returns the block's last value."
            'word [word!] "The counting word, local to the block"
            start [number! char! money! time! date! pair! tuple! series!] "The first value"
            end [number! char! money! time! date! pair! tuple! series!] "The last value; for a series, a position of it or an index"
            bump [number! char! money! time! date! pair! tuple!] "The step added after each round; a negative one counts down"
            body [block!] "The block to evaluate"
            /local var value after
        ] [
            ; Integers are counted by the native, as the rest would count them, in a
            ; frame of its own as ~do runs the rest.
            either all [integer? start integer? end integer? bump] [
                ~do [~apply :~for reduce [word start end bump body]]
            ] [
                set [body var] ~locals reduce [word] body
                var: first var
                if all [not char? bump zero? bump] [bump: 1]
                value: start
                ~do either series? start [
                    if series? end [end: index? end]
                    either negative? bump [[
                        while [all [value (index? value) >= end]] [
                            set var value
                            value: either head? value [none] [skip value bump]
                            do body
                        ]
                    ]] [[
                        while [all [value not tail? value (index? value) <= end]] [
                            set var value
                            value: skip value bump
                            do body
                        ]
                    ]]
                ] [
                    ; a step that no longer moves the value, by overflow or rounding, ends the loop
                    either negative? bump [[
                        while [all [value value >= end]] [
                            set var value
                            value: either (after: value + bump) < value [after] [none]
                            do body
                        ]
                    ]] [[
                        while [all [value value <= end]] [
                            set var value
                            value: either (after: value + bump) > value [after] [none]
                            do body
                        ]
                    ]]
                ]
            ]
        ]

        forever: func [
            [throw]
            "Evaluates a block again and again, until a break, a return or an error ends it."
            body [block!] "The block to evaluate"
        ] [
            ~do [while [true] body]
        ]

        forall: func [
            [throw]
            "Evaluates a block at every position of the series a word refers to, then puts the word back at its start."
            'word [word!] "The word that refers to the series"
            body [block!] "The block to evaluate"
            /local start pos result failure
        ] [
            start: ~get word
            pos: none
            either series? :start [
                failure: try [
                    result: ~do [
                        while [
                            pos: either pos [either series? pos: ~get word [next pos] [none]] [start]
                            if pos [~set word pos]
                            all [pos not tail? pos]
                        ] [do body]
                    ]
                    none
                ]
                ~set word start
                if error? failure [do failure]
                :result
            ] [none]
        ]

        forskip: func [
            [throw]
            "Evaluates a block at every few positions of the series a word refers to, then puts the word back at its start."
            'word [word!] "The word that refers to the series"
            size [number!] "How many positions each round moves on"
            body [block!] "The block to evaluate"
            /local start pos result failure
        ] [
            size: max 1 to integer! size
            start: ~get word
            pos: none
            either series? :start [
                failure: try [
                    result: ~do [
                        while [
                            pos: either pos [either series? pos: ~get word [skip pos size] [none]] [start]
                            if pos [~set word pos]
                            all [pos not tail? pos]
                        ] [do body]
                    ]
                    none
                ]
                ~set word start
                if error? failure [do failure]
                :result
            ] [none]
        ]

        map-each: func [
            [throw]
            "Evaluates a block for every value of a series and returns a new block of the results; a block result adds its values, no result adds nothing."
            'word [word! block!] "The word, or a block of words, local to the block, that take the values in turn"
            data [series!] "The series to walk"
            body [block!] "The block to evaluate"
            /local words size result value
        ] [
            set [body words] ~locals either block? word [word] [reduce [word]] body
            size: max 1 length? words
            result: make block! length? data
            ~do either any-block? data [[
                while [not tail? data] [
                    set words data
                    data: skip data size
                    value: do body
                    if not unset? :value [insert tail result :value]
                ]
            ]] [[
                while [not tail? data] [
                    foreach word words [
                        set word pick data 1
                        data: next data
                    ]
                    value: do body
                    if not unset? :value [insert tail result :value]
                ]
            ]]
            result
        ]

        collect: func [
            [throw]
            "Evaluates a block in which keep adds values to a new block, and returns the block."
            body [block!] "The block to evaluate; keep adds a value to the result, a block as one value"
            /into "Adds the values at the tail of a given series instead, and returns that series"
            output [series!] "The series to add to"
            /only "Kept for compatibility; has no effect"
            /local keeper
        ] [
            if not into [output: make block! 16]
            set [body keeper] ~locals [keep] body
            set keeper func [
                "Adds a value to the values being collected and returns the value."
                value [any-type!] "The value to add"
                /only "Kept for compatibility; a block is always added as one value"
            ] [
                insert/only tail output :value
                :value
            ]
            ~do body
            output
        ]

        ++: func [
            "Adds one to the value a word refers to, or moves its series one position on, and returns the value it had."
            'word [word!] "The word"
            /local value
        ] [
            value: ~get word
            ~set word either series? :value [next value] [value + 1]
            :value
        ]

        --: func [
            "Takes one from the value a word refers to, or moves its series one position back, and returns the value it had."
            'word [word!] "The word"
            /local value
        ] [
            value: ~get word
            ~set word either series? :value [back value] [value - 1]
            :value
        ]

        dispatch: func [
            [throw]
            "Waits for activity on ports and evaluates the block written after the port that woke; a number or time limits the wait, and its block runs when the time passes. Stops when a block gives false, or when no block fits."
            port-block [block!] "Ports, or words that refer to them, and time limits, each followed by a block"
            /local pairs ports code awake result
        ] [
            pairs: ~reduce port-block
            ports: extract pairs 2
            ~do [
                while [
                    code: none
                    either awake: wait ports [code: select pairs awake] [
                        foreach [key handler] pairs [
                            if all [none? code any [number? key time? key]] [code: handler]
                        ]
                    ]
                    all [block? code (result: do code  false <> :result)]
                ] []
            ]
        ]

        ; ------------------------------------------------------------ series

        append: func [
            "Adds a value at the tail of a series and returns the series at its own position."
            series [series! object!] "The series or port to change"
            value "The value to add, of any type; a block adds its values"
            /part "Adds only a number of the values, or the values up to a position"
            range [number! series!]
            /only "Adds a block as one value"
            /dup "Adds the value a number of times"
            count [number!]
        ] [
            if any [part only dup] [
                either any [part dup] [
                    apply :insert reduce [tail series :value part range only dup count]
                ] [
                    insert/only tail series :value
                ]
                return series
            ]
            insert tail series :value
            series
        ]

        repend: func [
            "Evaluates a block and adds its values at the tail of a series; returns the series at its own position."
            series [series! object!] "The series or port to change"
            value "The block to evaluate, or a value of any other type to add"
            /only "Adds the block of values as one value"
        ] [
            if block? :value [value: ~reduce value]
            either only [insert/only tail series :value] [insert tail series :value]
            series
        ]

        join: func [
            "Returns a new series of a value followed by another; a value that is not a series becomes a string."
            value "The first value, of any type; a series is copied"
            rest "The value to add, of any type; a block is evaluated and adds its values"
        ] [
            if block? :rest [rest: ~reduce rest]
            head insert tail either series? :value [copy value] [form :value] :rest
        ]

        rejoin: func [
            "Evaluates a block and joins the values into a new series of the type of the first one; a first value that is not a series makes a string."
            block [block!] "The values to evaluate and join"
            /local value
        ] [
            if empty? block: ~reduce block [return block]
            value: first block
            if binary? :value [
                ; a binary takes the bytes of each value in turn
                value: copy value
                foreach item next block [insert tail value :item]
                return value
            ]
            head insert tail either series? :value [copy value] [form :value] next block
        ]

        ajoin: func [
            "Evaluates a block and joins the forms of its values, leaving out none, into a new string."
            block [block!] "The values to evaluate and join"
        ] [
            head insert copy "" remove-each value ~reduce block [any [none? :value unset? :value]]
        ]

        reform: func [
            "Evaluates a block and returns the forms of its values, separated by spaces, as a new string."
            value [any-type!] "The block to evaluate, or any value"
        ] [
            form either block? :value [~reduce value] [:value]
        ]

        remold: func [
            "Evaluates a block and returns the molded form of its values as a new string."
            value [any-type!] "The block to evaluate, or any value"
            /only "Leaves out the outer brackets"
            /all "Kept for compatibility; has no effect"
            /flat "Kept for compatibility; has no effect"
        ] [
            if block? :value [value: ~reduce value]
            either only [mold/only :value] [mold :value]
        ]

        charset: func [
            {Makes a bitset of characters from a block of characters, character codes, strings, binaries, bitsets, words that refer to them, and ranges such as #"a" - #"z"; or from one of these. Strings give their characters below 128.}
            spec [block! char! integer! string! binary! bitset!] "The characters"
            /local codes sets value from upto
        ] [
            if not block? spec [spec: reduce [spec]]
            codes: make block! 64
            sets: make bitset! []
            while [not tail? spec] [
                value: first spec
                spec: next spec
                ; a range: two characters, or two words of which the first characters count,
                ; with the word - between them
                if all [
                    any [char? :value word? :value]
                    not tail? next spec
                    '- = first spec
                    any [all [char? :value char? second spec] all [word? :value word? second spec]]
                ] [
                    from: to integer! either char? value [value] [first form value]
                    upto: to integer! either char? second spec [second spec] [first form second spec]
                    while [from <= upto] [insert tail codes from  from: from + 1]
                    spec: skip spec 2
                    value: none
                ]
                ; a word stands for its value: a character set made before, say
                if word? :value [value: ~get value]
                case [
                    char? :value [insert tail codes to integer! value]
                    integer? :value [insert tail codes value]
                    string? :value [
                        foreach char value [if 128 > to integer! char [insert tail codes to integer! char]]
                    ]
                    binary? :value [foreach byte value [insert tail codes byte]]
                    bitset? :value [sets: union sets value]
                ]
            ]
            union sets make bitset! codes
        ]

        array: func [
            "Makes a block of a number of values, none or a given one; a block of sizes makes nested blocks."
            size [integer! block!] "The number of values, or a block of sizes for blocks in blocks"
            /initial "Fills it with a value; a function is called for each, a series copied for each"
            value [any-type!] "The value to fill it with"
            /local block rest
        ] [
            if block? size [
                rest: next size
                if tail? rest [rest: none]
                size: first size
            ]
            block: make block! max 1 size
            loop size [
                insert/only tail block case [
                    rest [either initial [array/initial rest :value] [array rest]]
                    any-function? :value [value]
                    series? :value [copy/deep value]
                    true [:value]
                ]
            ]
            block
        ]

        replace: func [
            "Replaces the first occurrence of a value in a series, or every one, and returns the series."
            target [series!] "The series to change"
            search [any-type!] "The value to look for; in a block, a block is a run of values"
            replacement [any-type!] "The value to put in its place; in a block, a block puts its values"
            /all "Replaces every occurrence"
            /case "Letter case must match"
            /local pos size
        ] [
            size: 1
            either any-block? target [
                if any-block? :search [size: length? search]
            ] [
                if any-string? target [
                    if not any [char? :search bitset? :search any-string? :search] [search: form :search]
                ]
                if any [any-string? :search binary? :search] [size: length? search]
            ]
            if size > 0 [
                pos: target
                while [pos: either case [find/case pos :search] [find pos :search]] [
                    pos: insert remove/part pos size :replacement
                    if not all [break]
                ]
            ]
            target
        ]

        move: func [
            "Moves a value, or a number of values, to another position of the series, and returns the series."
            source [series!] "The series at the first value to move"
            offset [integer!] "How far to move it; with /to, the position to move it to"
            /part "Moves a number of values"
            length [integer!] "How many"
            /skip "Treats the series as records of a size"
            size [integer!] "The size of a record"
            /to "Moves to a position counted from the head"
            /local values
        ] [
            if not part [length: 1]
            if skip [offset: offset * size length: length * size]
            values: copy/part source length
            remove/part source length
            either to [insert at head source offset values] [insert at source offset + 1 values]
            source
        ]

        swap: func [
            "Swaps the first values of two series and returns the first series."
            series1 [series!]
            series2 [series!]
            /local value
        ] [
            value: pick series1 1
            poke series1 1 pick series2 1
            poke series2 1 :value
            series1
        ]

        extract: func [
            "Returns every few values of a series as a new series of the same type."
            series [series!] "The series to take from"
            width [integer!] "How many positions apart the values are"
            /index "Starts at another position"
            pos [integer!] "The position of the first value, counted from 1"
            /into "Adds the values at the tail of a given series instead"
            output [series!] "The series to add to"
        ] [
            width: max 1 width
            if not into [output: copy/part series 0]
            series: at series either index [pos] [1]
            while [not tail? series] [
                insert/only tail output pick series 1
                series: skip series width
            ]
            output
        ]

        alter: func [
            "Removes a value from a series when it is there and returns false; otherwise adds it at the tail and returns true."
            series [series!]
            value [any-type!]
            /local pos
        ] [
            either pos: find series :value [
                remove pos
                false
            ] [
                insert/only tail series :value
                true
            ]
        ]

        first+: func [
            "Returns the first value of the series a word refers to, and moves the word one position on."
            'word [word!] "The word"
            /local series
        ] [
            series: ~get word
            ~set word next series
            pick series 1
        ]

        last?: func [
            "Returns true when a series has at most one value left."
            series [series!]
        ] [
            tail? next series
        ]

        offset?: func [
            "Returns how many positions the second series is on from the first."
            series1 [series!]
            series2 [series!]
        ] [
            (index? series2) - (index? series1)
        ]

        take: func [
            "Removes the value at the current position of a series and returns it, or none at the tail."
            series [series! none!] "The series to change"
            /part "Takes a number of values, or the values up to a position, and returns them as a series"
            range [number! series!] "How many, or the position to stop at"
            /last "Takes from the tail instead"
            /deep "Copies nested series of what is taken"
            /local value
        ] [
            if none? series [return none]
            if last [
                either part [
                    if series? range [range: length? range]
                    series: skip tail series negate min length? series max 0 to integer! range
                ] [
                    if not tail? series [series: back tail series]
                ]
            ]
            either part [
                value: either deep [copy/part/deep series range] [copy/part series range]
                remove/part series range
                value
            ] [
                if tail? series [return none]
                value: pick series 1
                remove series
                either all [deep series? :value] [copy/deep value] [:value]
            ]
        ]

        collect-words: func [
            "Returns a block of the words of a block, each once, as plain words."
            block [block!]
            /deep "Looks into nested blocks and parens too"
            /set "Only the words that are set: the set-words"
            /ignore "Leaves some words out"
            words [block!] "The words to leave out"
            /local result stack pos value word
        ] [
            result: make block! 16
            stack: make block! 8
            pos: block
            while [true] [
                either tail? pos [
                    if tail? stack [break]
                    pos: first back tail stack
                    remove back tail stack
                ] [
                    value: first pos
                    pos: next pos
                    if either set [set-word? :value] [any [word? :value set-word? :value get-word? :value lit-word? :value]] [
                        word: to word! :value
                        if not any [find result word all [ignore find words word]] [insert tail result word]
                    ]
                    if all [deep any-block? :value] [
                        insert/only tail stack pos
                        pos: value
                    ]
                ]
            ]
            result
        ]

        ; ------------------------------------------------------------ numbers

        sign?: func [
            "Returns 1 for a positive value, -1 for a negative one and 0 for zero."
            number [number! money! time!]
        ] [
            either positive? number [1] [either negative? number [-1] [0]]
        ]

        as-pair: func [
            "Makes a pair of two numbers."
            x [number!]
            y [number!]
        ] [
            to pair! reduce [x y]
        ]

        mod: func [
            "Returns the remainder of a division with the sign of the divisor, as a modulus is taken."
            a [number! money! time!] "The dividend"
            b [number! money! time!] "The divisor"
            /local r
        ] [
            r: a // b
            either all [not zero? r (negative? r) <> negative? b] [r + b] [r]
        ]

        modulo: func [
            "Returns the remainder of a division as mod does; a decimal remainder that only rounding keeps from zero, or from the divisor, is zero."
            a [number! money! time!] "The dividend"
            b [number! money! time!] "The divisor"
            /local r m
        ] [
            r: mod a b
            if decimal? r [
                m: 1e-14 * max abs a abs b
                if any [(abs r) <= m ((abs b) - abs r) <= m] [r: 0.0]
            ]
            r
        ]

        round: func [
            "Rounds a value to the nearest whole number, halves away from zero, or to a multiple of a scale."
            n [number! money! time!] "The value to round"
            /even "Halves go to the even neighbour"
            /down "Rounds toward zero"
            /half-down "Halves go toward zero"
            /floor "Rounds toward negative infinity"
            /ceiling "Rounds toward positive infinity"
            /half-ceiling "Halves go toward positive infinity"
            /to "Rounds to a multiple of the scale"
            scale [number! money! time!] "The multiple to round to"
            /local type value unit whole part
        ] [
            if all [to zero? scale] [to: none]
            type: case [money? n [money!] time? n [time!] to [type? scale] true [integer!]]
            ; integers and money (in ten-thousandths) round exactly; the rest as decimals
            either any [money? n all [integer? n any [not to integer? scale]]] [
                value: either money? n [to-integer n * 10000] [n]
                unit: either money? n [
                    either to [to-integer 10000 * to-money abs scale] [10000]
                ] [
                    either to [abs scale] [1]
                ]
            ] [
                value: to-decimal n
                unit: either to [abs to-decimal scale] [1.0]
            ]
            whole: value - (value // unit)
            part: (value // unit) / unit
            whole: whole + (unit * case [
                down [0]
                floor [either part < 0 [-1] [0]]
                ceiling [either part > 0 [1] [0]]
                half-down [either (abs part) > 0.5 [sign? part] [0]]
                half-ceiling [either part >= 0.5 [1] [either part < -0.5 [-1] [0]]]
                even [
                    either (abs part) = 0.5 [
                        either zero? (whole / unit) // 2 [0] [sign? part]
                    ] [
                        either (abs part) > 0.5 [sign? part] [0]
                    ]
                ]
                true [either (abs part) >= 0.5 [sign? part] [0]]
            ])
            if money? n [whole: whole / 10000.0]
            switch/default type [
                integer! [to-integer whole]
                decimal! [to-decimal whole]
                money! [to-money whole]
                time! [to-time whole]
            ] [whole]
        ]

        ; ------------------------------------------------------------ the system

        component?: func [
            "Returns true when a component of that name is in the boot list."
            name [word!] "The component's name"
        ] [
            found? find extract boot-list 2 name
        ]

        queue-boot: func [
            "Adds a component to the boot list, or replaces the code of one of that name; free-boot runs it."
            name [word!] "The component's name"
            code [block!] "The code that makes the component"
            /local pos
        ] [
            either pos: find extract boot-list 2 name [
                poke boot-list 2 * (index? pos) code
            ] [
                insert/only insert tail boot-list name code
            ]
            boot-list
        ]

        free-boot: func [
            "Runs the code of the components of the boot list that have not run yet and lets go of it; returns their names."
            /local ran code
        ] [
            ran: make block! 4
            forskip boot-list 2 [
                if block? code: second boot-list [
                    poke boot-list 2 none
                    ~do code
                    insert tail ran first boot-list
                ]
            ]
            ran
        ]

        usage: func [
            "Prints the command-line options of the interpreter."
        ] [
            print "Usage: kelpo-view [options] [script]"
            print "  -s file   run script"
            print "  -q        quiet"
            print "  --do code run code"
        ]

        set-net: func [
            "Sets the network settings from a block of the e-mail address, the mail server, the mail box server, the proxy host, the proxy port and the proxy type, as written; none leaves one as it is."
            settings [block!] "The settings, not evaluated"
            /local value default
        ] [
            settings: replace/all copy settings 'none none
            if value: pick settings 1 [system/user/email: to email! value]
            if value: pick settings 2 [
                system/schemes/default/host: value
                if not find first system/network 'smtp [
                    system/network: make system/network [smtp: none]
                ]
                system/network/smtp: value
            ]
            if all [value: pick settings 3 find first system/schemes 'pop] [
                system/schemes/pop/host: value
            ]
            if any [pick settings 4 pick settings 5 pick settings 6] [
                default: system/schemes/default
                if not find first default 'proxy [
                    default: system/schemes/default: make default [proxy: none]
                ]
                if not object? default/proxy [
                    default/proxy: make object! [host: port-id: type: none]
                ]
                if value: pick settings 4 [default/proxy/host: value]
                if value: pick settings 5 [default/proxy/port-id: value]
                if value: pick settings 6 [default/proxy/type: value]
            ]
            exit
        ]
    ]

    ; ------------------------------------------------------------ the function makers

    ; Made last, since everything above is made with the natives: func and does
    ; make functions through make function!, in a frame of their own, and context
    ; makes objects there too.
    func: make function! [
        "Makes a function from a spec block and a body block."
        spec [block!] "Arguments, refinements, types and documentation"
        body [block!] "The code the function evaluates"
    ] [
        ~do [make function! spec body]
    ]
    does: make function! [
        "Makes a function without arguments from a body block."
        body [block!] "The code the function evaluates"
    ] [
        ~do [make function! [] body]
    ]
    context: make function! [
        "Makes an object from a block: its set-words make the fields, and its code runs with the object current."
        spec [block!] "The fields and code"
    ] [
        ~do [make object! spec]
    ]
]
unset 'action
unset 'infix
