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
        ; Output
        print: native [
            "Writes a value to standard output as text and ends the line."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to write; a block is reduced first"
        ]
        prin: native [
            "Writes a value to standard output as text without ending the line."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to write; a block is reduced first"
        ]
        probe: native [
            "Writes the molded form of a value to standard output and returns the value."
            value [any-type!] "The value to show"
        ]

        ; Numbers
        negate: native [
            "Returns the value with its sign changed."
            number [number! pair! money! time!]
        ]
        absolute: native [
            "Returns the value without its sign."
            value [number! pair! money! time!]
        ]
        minimum: native [
            "Returns the lesser of two values; pairs and tuples component by component."
            value1 [number! pair! char! money! date! time! tuple! series! any-word!]
            value2 [number! pair! char! money! date! time! tuple! series! any-word!]
        ]
        maximum: native [
            "Returns the greater of two values; pairs and tuples component by component."
            value1 [number! pair! char! money! date! time! tuple! series! any-word!]
            value2 [number! pair! char! money! date! time! tuple! series! any-word!]
        ]
        round: native [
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
        ]
        square-root: native [
            "Returns the square root of a number."
            value [number!]
        ]
        exp: native [
            "Returns e raised to the power of a number."
            value [number!] "The exponent"
        ]
        log-e: native [
            "Returns the natural logarithm of a number."
            value [number!]
        ]
        log-10: native [
            "Returns the base-10 logarithm of a number."
            value [number!]
        ]
        log-2: native [
            "Returns the base-2 logarithm of a number."
            value [number!]
        ]
        sine: native [
            "Returns the sine of an angle given in degrees."
            value [number!] "The angle"
            /radians "The angle is given in radians"
        ]
        cosine: native [
            "Returns the cosine of an angle given in degrees."
            value [number!] "The angle"
            /radians "The angle is given in radians"
        ]
        tangent: native [
            "Returns the tangent of an angle given in degrees."
            value [number!] "The angle"
            /radians "The angle is given in radians"
        ]
        random: native [
            "Returns a random value up to the one given: an integer from 1 to it, a decimal below it, pairs and tuples component by component."
            value [number! pair! tuple! date! time!] "The upper bound, or the seed with /seed"
            /seed "Starts the generator from the value instead"
            /secure "Draws from a stronger source of randomness"
            /only "Kept for compatibility; has no effect"
        ]
        even?: native [
            "Returns true when an integer is even."
            number [number!]
        ]
        odd?: native [
            "Returns true when an integer is odd."
            number [number!]
        ]
        zero?: native [
            "Returns true when a number is zero."
            number [number!]
        ]
        positive?: native [
            "Returns true when a number is greater than zero."
            number [number!]
        ]
        negative?: native [
            "Returns true when a number is less than zero."
            number [number!]
        ]
        not: native [
            "Returns false for a true value and true for none, false or no value."
            value [any-type!]
        ]

        ; Series: navigation and access
        first: native [
            "Returns the first value of a series, or the first component of a scalar."
            value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
        ]
        second: native [
            "Returns the second value of a series, or the second component of a scalar."
            value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
        ]
        third: native [
            "Returns the third value of a series, or the third component of a scalar."
            value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
        ]
        fourth: native [
            "Returns the fourth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        fifth: native [
            "Returns the fifth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        last: native [
            "Returns the last value of a series, or the last component of a tuple."
            value [series! any-path! tuple!]
        ]
        length?: native [
            "Returns the number of values from the current position to the tail, or the number of components or fields."
            series [series! any-path! image! tuple! object! any-function!] "The series, tuple, object or port"
        ]
        pick: native [
            "Returns the value at a position counted from 1 from the current one, or none past the tail."
            value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
            index [integer! logic! word!] "The position; true means 1 and false 2; a word names an object's field"
        ]
        poke: native [
            "Changes the value at a position counted from 1 from the current one and returns the new value."
            value [series! image! tuple! pair! time! date!]
            index [integer! logic!] "The position; true means 1 and false 2"
            data [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The new value"
        ]
        head: native [
            "Returns the series at its first position."
            series [series! any-path! image! object!] "The series or port"
        ]
        tail: native [
            "Returns the series at its end, just past its last value."
            series [series! any-path! image! object!] "The series or port"
        ]
        next: native [
            "Returns the series one position further on, never past its tail."
            series [series! any-path! image! object!] "The series or port"
        ]
        back: native [
            "Returns the series one position back, never before its head."
            series [series! any-path! image! object!] "The series or port"
        ]
        skip: native [
            "Returns the series moved by an offset, kept between its head and its tail."
            series [series! any-path! image! object!] "The series or port"
            offset [number! logic! pair!] "How far to move; negative moves back"
        ]
        at: native [
            "Returns the series at a position counted from 1 from the current one."
            series [series! any-path! image! object!] "The series or port"
            index [number! logic! pair!] "The position; 1 and 0 stay where the series is"
        ]
        index?: native [
            "Returns the current position of a series, counted from 1."
            series [series! any-path! image! object!] "The series or port"
        ]
        head?: native [
            "Returns true when a series is at its head."
            series [series! any-path! image! object!] "The series or port"
        ]
        tail?: native [
            "Returns true when a series is at or past its tail."
            series [series! any-path! image! object!] "The series or port"
        ]

        ; Series: modification
        append: native [
            "Adds a value at the tail of a series and returns the series at its own position."
            series [series!] "The series to change"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to add; a block adds its values"
        ]
        insert: native [
            "Inserts a value at the current position and returns the series just past it."
            series [series! object!] "The series or port to change"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to insert; a block inserts its values"
            /part "Kept for compatibility; has no effect"
            range [number! series!]
            /only "Inserts a block as one value"
            /dup "Inserts the value several times"
            count [number!] "How many times"
        ]
        remove: native [
            "Removes the value at the current position, or a part from there, and returns the series."
            series [series!] "The series to change"
            /part "Removes a number of values, or up to a position"
            range [number! series!] "The count, or the position to stop at"
        ]
        clear: native [
            "Removes everything from the current position to the tail and returns the series."
            series [series!] "The series to change"
        ]
        copy: native [
            "Returns a new copy of a series from its current position, or of an object, or a port's waiting data."
            value [series! object!] "The series, object or port"
            /part "Copies only a number of values, or up to a position"
            range [number! series!] "The count, or the position to stop at"
            /deep "Copies nested series and objects too"
        ]
        reverse: native [
            "Reverses the order of the values from the current position, in place; a pair has its components swapped."
            value [series! pair!]
            /part "Reverses only a number of values, or up to a position"
            range [number! series!] "The count, or the position to stop at"
        ]

        ; Series: searching and ordering
        find: native [
            "Searches a series for a value and returns the series at the match, or none."
            series [series! none!] "The series to search"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to find; a block is a sequence of values, a bitset a set of characters"
            /part "Searches only a number of values, or up to a position"
            range [number! series! none!] "The count, or the position to stop at"
            /only "Kept for compatibility; has no effect"
            /case "Letter case must match"
            /any "Allows wildcards: * for any run of characters, ? for one character"
            /with "Allows wildcards chosen by the caller"
            wild [string!] "The wildcard for any run, then the wildcard for one character"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
            /match "Matches only at the current position and returns the position after the match"
            /tail "Returns the position after the match"
            /last "Returns the last match instead of the first"
            /reverse "Searches backward from the current position"
        ]
        select: native [
            "Searches a series for a value and returns the value after it, or an object's field; none when absent."
            series [series! object! none!] "The series or object to search"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to find, or the field's name"
            /part "Searches only a number of values, or up to a position"
            range [number! series! none!] "The count, or the position to stop at"
            /only "Kept for compatibility; has no effect"
            /case "Letter case must match"
            /any "Allows wildcards: * for any run of characters, ? for one character"
            /with "Allows wildcards chosen by the caller"
            wild [string!] "The wildcard for any run, then the wildcard for one character"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        sort: native [
            "Sorts a block in place from its current position and returns it."
            series [series!] "The block to sort"
            /case "Letter case counts"
            /skip "Sorts records of a fixed size by their first values"
            size [integer!] "The record size"
            /compare "Orders by a function, or by a position inside each record"
            comparator [any-function! integer!] "A function answering true when its first argument goes first, or a position"
            /part "Sorts only a number of values"
            length [integer!] "How many values"
            /all "Values of different datatypes are ordered by datatype"
            /reverse "Sorts in descending order"
        ]
        unique: native [
            "Returns a new block of the values from the current position, each only once, first occurrences kept in order."
            set [series!]
            /case "Kept for compatibility; has no effect"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        uppercase: native [
            "Returns a new string with its letters in upper case, or a character in upper case."
            string [any-string! char!]
            /part "Converts only a number of characters"
            range [number! series!] "The count, or the position to stop at"
        ]
        lowercase: native [
            "Returns a new string with its letters in lower case, or a character in lower case."
            string [any-string! char!]
            /part "Converts only a number of characters"
            range [number! series!] "The count, or the position to stop at"
        ]
        empty?: native [
            "Returns true when a series holds no values at all, or for none."
            series [series! image! none!]
        ]
        trim: native [
            "Removes blanks from the start and the end of a string, in place, and returns it."
            series [series!] "The string to trim"
            /head "Only at the start"
            /tail "Only at the end"
            /auto "Removes the first line's indentation from every line"
            /lines "Joins the lines: every run of blanks becomes one space"
            /all "Removes every blank"
            /with "Removes every one of the given characters as well"
            str [char! string!] "The characters to remove"
        ]
        split: native [
            "Cuts a string at every delimiter and returns the pieces in a new block."
            series [string!] "The string to cut"
            delimiter [char! string!] "The character to cut at"
        ]
        join: native [
            "Returns a new string of the values of a block formed and joined without separators."
            block [block!]
        ]
        replace: native [
            "Returns a new block in which values equal to the search value are replaced."
            series [series!] "The block to work on"
            search [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to look for"
            replace [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to put in its place"
        ]
        enbase: native [
            "Encodes the bytes of a string or binary as text in base 64, 16 or 2."
            value [string! binary!]
            /base "Chooses the base"
            base-value [integer!] "2, 16 or 64 (the default)"
        ]
        debase: native [
            "Decodes text written in base 64, 16 or 2 into a binary."
            value [string!]
            /base "Chooses the base"
            base-value [integer!] "2, 16 or 64 (the default)"
        ]

        ; Conversion
        to-integer: native [
            "Converts a value to an integer."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-decimal: native [
            "Converts a value to a decimal."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-string: native [
            "Converts a value to a string; a string is returned as it is."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-block: native [
            "Converts a value to a block; a string is scanned into values."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-binary: native [
            "Converts a value to a binary."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-char: native [
            "Converts a value to a character."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-logic: native [
            "Converts a value to a logic value: false only for none and false."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-word: native [
            "Converts a value to a word."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-lit-word: native [
            "Converts a value to a literal word."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-set-word: native [
            "Converts a value to a set-word."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-get-word: native [
            "Converts a value to a get-word."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-refinement: native [
            "Converts a value to a refinement."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-file: native [
            "Converts a value to a file name."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-tuple: native [
            "Converts a value to a tuple."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-pair: native [
            "Converts a value to a pair."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-hex: native [
            "Returns the low 32 bits of an integer as an issue of eight hexadecimal digits."
            value [integer! decimal! char!]
        ]

        ; Faces and requesters
        size-text: native [
            "Returns the size in pixels that a face's text takes with the face's font and paragraph."
            face [object!]
        ]
        draw: native [
            "Paints a block of draw commands into an image and returns the image."
            spec [image! pair!] "The image, or the size of a new one"
            commands [block!] "The draw commands"
        ]
        local-request-file: native [
            "Shows a file requester described by a block and fills in the chosen files; returns true when the user confirms."
            parms [block!] "Title, button text, folder, files, filter names, filter patterns, single flag, save flag"
        ]
        request-file: native [
            "Asks the user to choose files and returns them, or none when cancelled."
            /title "Sets the requester's title"
            title-line [string!]
            /file "Starts with a file chosen"
            name [file! block!]
            /filter "Shows only the files matching a pattern"
            filt [string! block!]
            /keep "Kept for compatibility; has no effect"
            /only "Returns a single file instead of a block"
            /path "Kept for compatibility; has no effect"
            /save "Asks for a file to save to"
        ]
        to-hash: native [
            "Converts a value to a hash, which is a block."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-list: native [
            "Converts a value to a list, which is a block."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-map: native [
            "Converts a value to a map, which is a block."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-typeset: native [
            "Converts a value to a typeset, which is a block."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-path: native [
            "Converts a value to a path; a string is split at its slashes."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-set-path: native [
            "Converts a value to a set-path."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-get-path: native [
            "Converts a value to a get-path."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-lit-path: native [
            "Converts a value to a literal path."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-datatype: native [
            "Converts a value to the datatype it names."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-date: native [
            "Converts a value to a date."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-time: native [
            "Converts a value to a time."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-money: native [
            "Converts a value to money."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-email: native [
            "Converts a value to an e-mail address."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-url: native [
            "Converts a value to a URL."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-tag: native [
            "Converts a value to a tag."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-issue: native [
            "Converts a value to an issue."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-object: native [
            "Converts a block to an object by evaluating it as the object's body."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-paren: native [
            "Converts a value to a paren."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]
        to-bitset: native [
            "Converts a value to a bitset."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        ]

        ; Datatypes
        type?: native [
            "Returns the datatype of a value."
            value [any-type!]
            /word "Returns the datatype's name as a word"
        ]
        integer?: native [
            "Returns true when the value is an integer."
            value [any-type!]
        ]
        decimal?: native [
            "Returns true when the value is a decimal."
            value [any-type!]
        ]
        number?: native [
            "Returns true when the value is an integer or a decimal."
            value [any-type!]
        ]
        string?: native [
            "Returns true when the value is a string."
            value [any-type!]
        ]
        block?: native [
            "Returns true when the value is a block."
            value [any-type!]
        ]
        paren?: native [
            "Returns true when the value is a paren."
            value [any-type!]
        ]
        word?: native [
            "Returns true when the value is a word."
            value [any-type!]
        ]
        object?: native [
            "Returns true when the value is an object."
            value [any-type!]
        ]
        function?: native [
            "Returns true when the value is a function or a native."
            value [any-type!]
        ]
        none?: native [
            "Returns true when the value is none."
            value [any-type!]
        ]
        logic?: native [
            "Returns true when the value is true or false."
            value [any-type!]
        ]
        char?: native [
            "Returns true when the value is a character."
            value [any-type!]
        ]
        pair?: native [
            "Returns true when the value is a pair."
            value [any-type!]
        ]
        tuple?: native [
            "Returns true when the value is a tuple."
            value [any-type!]
        ]
        binary?: native [
            "Returns true when the value is a binary."
            value [any-type!]
        ]
        file?: native [
            "Returns true when the value is a file name."
            value [any-type!]
        ]
        error?: native [
            "Returns true when the value is an error."
            value [any-type!]
        ]
        datatype?: native [
            "Returns true when the value is a datatype."
            value [any-type!]
        ]
        native?: native [
            "Returns true when the value is a native."
            value [any-type!]
        ]
        op?: native [
            "Returns true when the value is an infix operator."
            value [any-type!]
        ]
        any-string?: native [
            "Returns true when the value is a string of any kind: string, file, URL, e-mail, issue or tag."
            value [any-type!]
        ]
        any-block?: native [
            "Returns true when the value is a block or a paren."
            value [any-type!]
        ]
        any-function?: native [
            "Returns true when the value is a function, a native or a routine."
            value [any-type!]
        ]
        series?: native [
            "Returns true when the value is a series."
            value [any-type!]
        ]
        image?: native [
            "Returns true when the value is an image."
            value [any-type!]
        ]
        set-word?: native [
            "Returns true when the value is a set-word."
            value [any-type!]
        ]
        get-word?: native [
            "Returns true when the value is a get-word."
            value [any-type!]
        ]
        lit-word?: native [
            "Returns true when the value is a literal word."
            value [any-type!]
        ]
        refinement?: native [
            "Returns true when the value is a refinement."
            value [any-type!]
        ]
        url?: native [
            "Returns true when the value is a URL."
            value [any-type!]
        ]
        email?: native [
            "Returns true when the value is an e-mail address."
            value [any-type!]
        ]
        path?: native [
            "Returns true when the value is a path."
            value [any-type!]
        ]
        set-path?: native [
            "Returns true when the value is a set-path."
            value [any-type!]
        ]
        get-path?: native [
            "Returns true when the value is a get-path."
            value [any-type!]
        ]
        lit-path?: native [
            "Returns true when the value is a literal path."
            value [any-type!]
        ]
        issue?: native [
            "Returns true when the value is an issue."
            value [any-type!]
        ]
        tag?: native [
            "Returns true when the value is a tag."
            value [any-type!]
        ]
        time?: native [
            "Returns true when the value is a time."
            value [any-type!]
        ]
        date?: native [
            "Returns true when the value is a date."
            value [any-type!]
        ]
        money?: native [
            "Returns true when the value is money."
            value [any-type!]
        ]
        vector?: native [
            "Returns true when the value is a vector."
            value [any-type!]
        ]
        bitset?: native [
            "Returns true when the value is a bitset."
            value [any-type!]
        ]
        unset?: native [
            "Returns true when the value is unset, that is no value at all."
            value [any-type!]
        ]
        hash?: native [
            "Returns true when the value is a hash, which is a block."
            value [any-type!]
        ]
        list?: native [
            "Returns true when the value is a list, which is a block."
            value [any-type!]
        ]
        symbol?: native [
            "Returns true when the value is a symbol, which is a word."
            value [any-type!]
        ]
        any-word?: native [
            "Returns true when the value is a word of any kind."
            value [any-type!]
        ]
        any-path?: native [
            "Returns true when the value is a path of any kind."
            value [any-type!]
        ]
        event?: native [
            "Returns true when the value is an event."
            value [any-type!]
        ]
        port?: native [
            "Returns true when the value is a port."
            value [any-type!]
        ]

        ; Control
        value?: native [
            "Returns true when a word is set to a value."
            value [any-type!] "The word to test"
        ]
        any: native [
            "Evaluates the expressions of a block in turn and returns the first true result, or none."
            block [block!]
        ]
        all: native [
            "Evaluates the expressions of a block in turn and returns the last result, or none as soon as one is not true."
            block [block!]
        ]
        do: native [
            "Evaluates a block, a string or a script file, or calls a function; other values are returned as they are."
            value [any-type!] "The code to evaluate"
            /args "Kept for compatibility; has no effect"
            arg [any-type!]
            /next "Kept for compatibility; has no effect"
        ]
        if: native [
            "Evaluates a block when the condition is true and returns its result, otherwise none."
            condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            then-block [block!]
            /else "Kept for compatibility; has no effect"
            else-block [block!]
        ]
        either: native [
            "Evaluates the first block when the condition is true, otherwise the second, and returns the result."
            condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            true-block [block!]
            false-block [block!]
        ]
        unless: native [
            "Evaluates a block when the condition is not true and returns its result, otherwise none."
            condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            block [block!]
        ]
        while: native [
            "Evaluates the body again and again as long as the condition block gives a true result."
            cond-block [block!] "The condition, evaluated before each round"
            body-block [block!]
        ]
        until: native [
            "Evaluates a block again and again until it gives a true result."
            block [block!]
        ]
        loop: native [
            "Evaluates a block a number of times."
            count [number!] "How many times"
            block [block!]
        ]
        repeat: native [
            "Evaluates a block a number of times with a word counting from 1, or at every position of a series."
            'word [word!] "The counting word, local to the loop"
            count [number! series!] "How many times, or the series to walk"
            body [block!]
        ]
        foreach: native [
            "Evaluates a block for every value of a series, one or more words taking the values in turn."
            'word [word! block!] "The word, or a block of words, local to the loop"
            data [series!] "The series to walk"
            body [block!]
        ]
        forall: native [
            "Evaluates a block at every position of the series a word refers to, then puts the word back at its start."
            'word [word!] "The word that refers to the series"
            body [block!]
        ]
        forskip: native [
            "Evaluates a block at every few positions of the series a word refers to, then puts the word back at its start."
            'word [word!] "The word that refers to the series"
            skip [number!] "How many positions each round moves on"
            body [block!]
        ]
        for: native [
            "Evaluates a block with a word going from a start value to an end value by a step."
            'word [word!] "The counting word, local to the loop"
            start [number! char! money! time! date!]
            end [number! char! money! time! date!]
            bump [number! char! money! time!] "The step added after each round"
            body [block!]
        ]
        forever: native [
            "Evaluates a block again and again until a break, return or error ends it."
            block [block!]
        ]
        reduce: native [
            "Evaluates every expression of a block and returns a new block of the results; other values are returned as they are."
            value [any-type!]
            /only "Kept for compatibility; has no effect"
        ]
        compose: native [
            "Returns a new block in which every paren is replaced by the result of evaluating it."
            value [block! paren!]
            /deep "Composes nested blocks too"
            /only "Inserts a block result as one value"
        ]
        attempt: native [
            "Evaluates a block and returns its result, or none when an error occurs."
            block [block!]
        ]
        try: native [
            "Evaluates a block and returns its result, or the error when one occurs."
            block [block!]
        ]
        disarm: native [
            "Returns an object holding the fields of an error."
            error [error!]
        ]
        comment: native [
            "Ignores its argument and returns none."
            value [any-type!]
        ]
        quit: native [
            "Ends the program."
            /return "Kept for compatibility; has no effect"
            value [any-type!]
            /now "Kept for compatibility; has no effect"
        ]
        halt: native [
            "Stops evaluation and ends the program."
        ]
        func: native [
            "Makes a function from a spec block and a body block."
            spec [block!] "Arguments, refinements, types and documentation"
            body [block!] "The code the function evaluates"
        ]
        does: native [
            "Makes a function without arguments from a body block."
            body [block!] "The code the function evaluates"
        ]
        make: native [
            "Makes a new value of a datatype from a spec, or a new object from a prototype object."
            type [datatype! object! series!] "The datatype, a prototype object, or an example series"
            spec [any-type!] "What the new value is made from"
        ]

        ; Words and contexts
        get: native [
            "Returns the value of a word, or none when it has none."
            word [any-word!]
        ]
        set: native [
            "Sets a word, a block of words or an object's fields to a value, and returns the value."
            word [any-word! block! object!] "The word, words or object to set"
            value [any-type!] "The value; a block gives one value to each word"
            /any "Kept for compatibility; has no effect"
            /pad "Kept for compatibility; has no effect"
        ]
        in: native [
            "Returns a word bound to an object's context."
            object [object!]
            word [word!]
        ]
        bind: native [
            "Binds the words of a block to the context of a word or an object, in place, and returns the block."
            words [block! paren! object!] "The block to bind"
            context [word! object!] "A word of the target context, or an object"
        ]

        ; Loading, saving and files
        load: native [
            "Returns the values of a string, a file, a URL or a binary: a script's values, an image, a sound or a folder listing."
            source [string! file! url! binary!]
            /header "Kept for compatibility; has no effect"
            /next "Kept for compatibility; has no effect"
            /library "Loads a dynamic library"
            /markup "Kept for compatibility; has no effect"
            /all "Kept for compatibility; has no effect"
        ]
        mold: native [
            "Returns the source text of a value, which loads back as an equal value."
            value [any-type!]
            /only "Leaves out the outer brackets of a block"
            /all "Kept for compatibility; has no effect"
            /flat "Kept for compatibility; has no effect"
        ]
        form: native [
            "Returns the readable text of a value."
            value [any-type!]
        ]
        save: native [
            "Writes a value to a file in source form, a string as it is and an image as PNG; returns the target."
            where [file! url!] "The file to write"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to save"
            /header "Kept for compatibility; has no effect"
            header-data [block! object!]
            /bmp "Kept for compatibility; has no effect"
            /png "Writes an image as PNG whatever the file's suffix"
            /all "Kept for compatibility; has no effect"
        ]
        read: native [
            "Reads a file, a folder, a URL or a port and returns its contents."
            source [file! url! block! object! string!] "The file, folder, URL, port or port spec"
            /binary "Returns a binary instead of a string"
            /string "Returns a string"
            /direct "Reads without buffering the whole source"
            /no-wait "Returns at once with what is available"
            /lines "Returns a block of lines"
            /part "Reads at most a number of bytes"
            size [number!] "How many bytes"
        ]
        write: native [
            "Writes a value to a file, a URL or a port; returns the destination."
            destination [file! url! block! object! string!] "The file, URL, port or port spec"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "What to write: a string or binary as it is, anything else molded"
            /binary "Writes the bytes as they are"
            /string "Writes text"
            /direct "Writes without buffering"
            /append "Adds to the end instead of replacing the contents"
            /no-wait "Returns at once"
            /lines "Writes each value of a block as a line"
            /part "Writes at most a number of bytes"
            size [number!] "How many bytes"
        ]
        exists?: native [
            "Returns true when a file or folder exists."
            target [file! url! string!]
        ]
        size?: native [
            "Returns the size of a file in bytes, or none when it does not exist."
            target [file! url! string!]
        ]
        dir?: native [
            "Returns true when the name refers to a folder."
            target [file! url! string!]
        ]
        make-dir: native [
            "Creates a folder and returns its name."
            path [file! string!]
            /deep "Creates the missing parent folders too"
        ]
        clean-path: native [
            "Returns a file name made absolute, with . and .. segments resolved."
            target [file! string!]
        ]
        split-path: native [
            "Returns a block of a file name's folder part and its last part."
            target [file! string!]
        ]
        dirize: native [
            "Returns a file name or URL ending in a slash."
            path [file! url! string!]
        ]
        suffix?: native [
            "Returns the suffix of a file name, dot included, or none."
            path [file! url! string!]
        ]
        apply: native [
            "Calls a function with the values of a block as its arguments, unevaluated."
            function [any-function!]
            block [block!] "The argument values, refinement flags included"
            /only "Kept for compatibility; has no effect"
        ]
        rename: native [
            "Renames a file and returns its old name."
            old [file!] "The file to rename"
            new [file!] "Its new name"
        ]
        delete: native [
            "Deletes a file and returns its name."
            target [file! url! string!]
        ]
        now: native [
            "Returns the local date and time with the time zone."
            /year "Returns the year"
            /month "Returns the month"
            /day "Returns the day of the month"
            /time "Returns the time of day"
            /zone "Returns the time zone"
            /date "Returns the date without a time"
            /weekday "Returns the day of the week, 1 for Monday to 7 for Sunday"
            /yearday "Returns the day of the year"
            /precise "Kept for compatibility; has no effect"
        ]
        reform: native [
            "Returns a new string of the values of a block formed and separated by spaces."
            block [block!]
        ]
        rejoin: native [
            "Returns a new string of the values of a block formed and joined without separators."
            block [block!]
        ]

        ; Errors and exits
        throw: native [
            "Leaves the innermost catch with a value."
            value [any-type!]
        ]
        error: native [
            "Makes an empty error value."
            value [any-type!] "Ignored"
        ]

        ; System
        stats: native [
            "Reports memory use; here it does nothing and returns none."
        ]
        recycle: native [
            "Runs a memory collection and returns none."
        ]
        wait: native [
            "Waits for a time, for ports to be ready, or for the open windows to close, handling events meanwhile."
            value [none! unset! number! time! object! block!] "A time in seconds, a port, or a block of them"
            /all "Returns every ready port in a block"
        ]

        ; Windows
        view: native [
            "Shows a window face and handles its events."
            spec [object! block!]
            /no-wait "Returns at once without handling events"
        ]
        unview: native [
            "Closes windows."
            /all "Closes every window"
            /only "Closes only the given window"
            face [object!]
        ]
        do-events: native [
            "Handles window events until no window is open."
        ]
        get-face: native [
            "Returns the value that a face shows."
            face [object!]
        ]
        set-face: native [
            "Sets the value that a face shows and returns the value."
            face [object!]
            value [any-type!]
        ]
        alert: native [
            "Shows a message in a box and waits until the user closes it."
            message [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "What to show, formed to text"
        ]
        help: native [
            "Shows how to use a word, or what its value is."
            'word [any-type!] "The word to explain; without it, how to use help"
        ]
        layout: native [
            "Makes a window face from a block written in the layout dialect."
            spec [block!]
        ]
        stylize: native [
            "Makes a set of face styles from a block written in the layout dialect."
            spec [block!]
        ]

        ; More series
        sixth: native [
            "Returns the sixth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        seventh: native [
            "Returns the seventh value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        eighth: native [
            "Returns the eighth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        ninth: native [
            "Returns the ninth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        tenth: native [
            "Returns the tenth value of a series or tuple."
            value [series! any-path! image! tuple!]
        ]
        complement: native [
            "Returns the complement: every bit of an integer or bitset inverted, or the opposite logic value."
            value [integer! logic! bitset!]
        ]
        change: native [
            "Changes values at the current position and returns the series just past the change."
            series [series!] "The series to change"
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The new value; a block puts in its values"
            /part "Replaces a number of values, or up to a position"
            range [number! series!] "The count, or the position to stop at"
            /only "Puts in a block as one value"
            /dup "Makes the change several times"
            count [number!] "How many times"
        ]
        as-string: native [
            "Returns a binary as a string that shares its bytes."
            string [binary! string!]
        ]
        as-binary: native [
            "Returns a string as a binary that shares its bytes."
            string [string! binary!]
        ]
        unbind: native [
            "Returns its argument unchanged; words keep their bindings."
            words [block! any-word!]
        ]
        bound?: native [
            "Returns true; every word is bound."
            word [any-word!]
        ]
        dehex: native [
            "Returns a new string in which every %XX escape is replaced by the character it encodes."
            value [any-string!]
        ]
        union: native [
            "Returns the values of two blocks, each only once, or the union of two bitsets."
            set1 [block! bitset!]
            set2 [block! bitset!]
            /case "Kept for compatibility; has no effect"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        intersect: native [
            "Returns the values of the first block that are also in the second, or the intersection of two bitsets."
            set1 [block! bitset!]
            set2 [block! bitset!]
            /case "Kept for compatibility; has no effect"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        difference: native [
            "Returns the values that are in only one of two blocks; for bitsets, the bits of the first that the second lacks."
            set1 [block! bitset!]
            set2 [block! bitset!]
            /case "Kept for compatibility; has no effect"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        exclude: native [
            "Returns the values of the first block that are not in the second, or the bits of the first bitset that the second lacks."
            set1 [block! bitset!]
            set2 [block! bitset!]
            /case "Kept for compatibility; has no effect"
            /skip "Kept for compatibility; has no effect"
            size [integer!]
        ]
        minimum-of: native [
            "Returns a block of the least value of a series and its position."
            series [block! paren! any-path!]
            /skip "Kept for compatibility; has no effect"
            size [integer!]
            /case "Kept for compatibility; has no effect"
        ]
        maximum-of: native [
            "Returns a block of the greatest value of a series and its position."
            series [block! paren! any-path!]
            /skip "Kept for compatibility; has no effect"
            size [integer!]
            /case "Kept for compatibility; has no effect"
        ]
        new-line: native [
            "Returns a block unchanged; line break markers are left as they are."
            block [block! paren!]
            value [logic! none!]
        ]
        new-line?: native [
            "Returns false; line break markers are not reported."
            block [block! paren!]
        ]
        shift: native [
            "Shifts the bits of an integer left, or right for a negative count."
            value [integer!]
            bits [integer!] "How many bits; negative shifts right"
            /left "Kept for compatibility; has no effect"
            /logical "Shifts right without keeping the sign"
            /part "Kept for compatibility; has no effect"
        ]
        arccosine: native [
            "Returns the angle in degrees whose cosine is the value."
            value [number!]
            /radians "Returns the angle in radians"
        ]
        arcsine: native [
            "Returns the angle in degrees whose sine is the value."
            value [number!]
            /radians "Returns the angle in radians"
        ]
        arctangent: native [
            "Returns the angle in degrees whose tangent is the value."
            value [number!]
            /radians "Returns the angle in radians"
        ]
        entab: native [
            "Returns a string unchanged; spaces are not turned into tabs."
            string [any-string!]
            /size "Kept for compatibility; has no effect"
            number [integer!]
        ]
        detab: native [
            "Returns a string unchanged; tabs are not turned into spaces."
            string [any-string!]
            /size "Kept for compatibility; has no effect"
            number [integer!]
        ]
        to-local-file: native [
            "Returns a file name as host text, with back slashes."
            path [file! string!]
        ]
        to-kelpo-file: native [
            "Returns host text as a file name, with forward slashes."
            path [file! string!]
        ]
        script?: native [
            "Returns true."
            value [any-type!]
        ]
        input?: native [
            "Returns false; console input is never reported as waiting."
            value [any-type!]
        ]
        connected?: native [
            "Returns false; no network connection is reported."
            value [any-type!]
        ]
        get-env: native [
            "Returns the value of an environment variable, or none when it is not set."
            var [string! any-word!]
        ]
        set-env: native [
            "Sets an environment variable and returns none."
            var [string! any-word!]
            value [string! none!]
        ]
        list-env: native [
            "Returns an empty block."
        ]
        checksum: native [
            "Returns a checksum, hash or digest of a string or binary."
            data [any-string! binary!]
            /tcp "The Internet checksum"
            /secure "The SHA-1 digest"
            /hash "A hash code below a size"
            size [integer!] "The size of the hash table"
            /method "The digest named by a word: md5 or sha1"
            word [word!]
            /key "A keyed digest (HMAC)"
            key-value [any-string! binary!]
        ]
        break: native [
            "Ends the innermost loop."
            /return "Kept for compatibility; has no effect"
            value [any-type!]
        ]
        return: native [
            "Ends the function and gives it a value."
            value [any-type!]
        ]
        exit: native [
            "Ends the function without a value."
        ]
        catch: native [
            "Evaluates a block and returns its result, or the value that a throw inside it carries."
            block [block!]
            /name "Kept for compatibility; has no effect"
            word [word! block!]
        ]
        case: native [
            "Evaluates the block after the first true condition and returns its result."
            block [block!] "Conditions, each followed by a block"
            /all "Evaluates the blocks of every true condition"
        ]
        switch: native [
            "Evaluates the block after the first case equal to the value and returns its result."
            value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            cases [block!] "Values, each followed by a block; several values may share one block"
            /default "Evaluates a default case when none matches"
            default-case [block!]
            /all "Kept for compatibility; has no effect"
        ]
        else: native [
            "Returns its argument unchanged."
            value [any-type!]
        ]
        remove-each: native [
            "Removes the values of a block for which the body gives a true result; returns the block."
            'word [word!] "The word, local to the loop, that takes each value"
            data [block!] "The block to change"
            body [block!]
        ]
        use: native [
            "Evaluates a block with words made local to it."
            words [block! word!] "The local words"
            body [block!]
        ]
        unset: native [
            "Makes a word have no value."
            word [any-word! block!]
        ]
        charset: native [
            "Makes a bitset of characters from a block of characters, strings and ranges."
            spec [block!]
        ]
        parse: native [
            "Matches a series against a block of rules, or splits a text into fields at delimiters."
            input [series!] "The series to match or split"
            rules [block! string! none!] "The rules, or the delimiter characters for splitting"
            /all "Blanks count as characters"
            /case "Letter case must match"
        ]
        to: native [
            "Converts a value to a datatype."
            type [datatype!]
            spec [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
                "The value to convert"
        ]
        construct: native [
            "Makes an object from a block of fields."
            spec [block!]
            /with "Kept for compatibility; has no effect"
            object [object!]
        ]
        with: native [
            "Makes an object from a prototype and a block of fields: a word takes the value after it unevaluated."
            prototype [object!]
            spec [block!]
        ]
        compress: native [
            "Compresses a string or binary into a binary."
            data [string! binary!]
        ]
        decompress: native [
            "Expands compressed data back into a string, or returns none when it is not valid."
            data [binary!]
        ]
        path: native [
            "Returns its argument unchanged."
            value [any-type!]
        ]
        alias: native [
            "Returns the word unchanged; no alias is made."
            word [word!]
            name [string! word!]
        ]
        secure: native [
            "Returns its argument unchanged; there are no security settings."
            value [any-type!]
            /none "Kept for compatibility; has no effect"
            /allow "Kept for compatibility; has no effect"
            /ask "Kept for compatibility; has no effect"
            /throw "Kept for compatibility; has no effect"
        ]
        protect: native [
            "Returns its argument unchanged; words are not protected."
            value [any-word! block!]
        ]
        unprotect: native [
            "Returns its argument unchanged."
            value [any-word! block!]
        ]
        free: native [
            "Unloads a library and returns none."
            value [library!]
        ]
        trace: native [
            "Does nothing and returns none."
            mode [logic! integer! none!]
            /function "Kept for compatibility; has no effect"
            /all "Kept for compatibility; has no effect"
            /value "Kept for compatibility; has no effect"
        ]

        ; Ports
        close: native [
            "Closes a port and returns none."
            port [object!]
        ]
        read-io: native [
            "Reads up to a number of bytes from a port into a buffer and returns how many were read."
            port [object!]
            buffer [string! binary!] "The buffer to add the bytes to"
            length [integer!] "The most bytes to read"
        ]
        write-io: native [
            "Writes up to a number of bytes of a buffer to a port and returns how many were written."
            port [object!]
            buffer [string! binary!] "The bytes to write"
            length [integer!] "The most bytes to write"
        ]
        open: native [
            "Opens a port on a file, URL or port spec and returns it."
            spec [file! url! string! block! object!] "What to open"
            /binary "Reads give binaries"
            /string "Reads give strings"
            /direct "Reads from the source as needed instead of a buffer"
            /seek "Reads move a position through the data"
            /new "Creates the file or empties it"
            /read "Opens for reading only"
            /write "Opens for writing only"
            /no-wait "Reads return at once with what is available"
            /lines "Reads give a block of lines"
        ]
        update: native [
            "Does nothing and returns none."
            port [object!]
        ]
        query: native [
            "Returns false for a network port, otherwise none."
            target [object! file! url!]
            /clear "Kept for compatibility; has no effect"
        ]
        access-os: native [
            "Does nothing and returns none."
            field [word!]
            /set "Kept for compatibility; has no effect"
            value [any-type!]
        ]

        ; Host
        browse: native [
            "Does nothing and returns none."
            value [url! file! string! none!]
        ]
        launch: native [
            "Starts a new interpreter running a script; returns none."
            value [file! url! string! none!] "The script to run"
            /reboot "Kept for compatibility; has no effect"
            /uninstall "Starts with the uninstall option"
            /link "Kept for compatibility; has no effect"
            url [url!]
            /quit "Kept for compatibility; has no effect"
            /secure-cmd "Kept for compatibility; has no effect"
            /as-is "Passes the script name without quotes"
            /install "Starts with the install option"
        ]
        run: native [
            "Asks the host to open a file or URL with its usual program; returns none."
            file [file! url! string! none!]
            /as "Kept for compatibility; has no effect"
            suffix [file! string!]
        ]
        set-browser-path: native [
            "Does nothing and returns none."
            path [file! string! none!]
        ]
        do-browser: native [
            "Does nothing and returns none."
            code [any-type!]
        ]
        get-modes: native [
            "Returns a mode of a port, such as whether it reads lines or binaries."
            port [object!]
            modes [word! block!] "The mode's name"
        ]
        set-modes: native [
            "Sets modes of a port from a block of names and values; returns none."
            port [object!]
            modes [block! word!] "Names, each followed by its value"
        ]
        create-link: native [
            "Does nothing and returns none."
            source [file! string!]
            target [file! string!]
        ]
        encloak: native [
            "Returns the data unchanged."
            data [string! binary!]
            key [string! binary!]
        ]
        decloak: native [
            "Returns the data unchanged."
            data [string! binary!]
            key [string! binary!]
        ]
        collect: native [
            "Evaluates a block and returns a new block of the values kept by keep inside it."
            body [block!]
            /into "Kept for compatibility; has no effect"
            output [series!]
            /only "Kept for compatibility; has no effect"
        ]
        keep: native [
            "Adds a value to the block of the collect running around it and returns the value."
            value [any-type!]
            /only "Kept for compatibility; has no effect"
        ]

        ; Window system
        init-view-system: native [
            "Prepares the window system's part of the system object."
        ]
        show: native [
            "Shows a face or a block of faces, or redraws them, and returns it."
            face [object! block!]
        ]
        hide: native [
            "Returns the face unchanged."
            face [object! block!]
            /show "Kept for compatibility; has no effect"
        ]
        textinfo: native [
            "Fills an object with the start, length, offset and size of a line of a face's text."
            face [object!]
            line-info [object!] "The object to fill"
            line [integer! string!] "The line number, from 0"
        ]
        caret-to-offset: native [
            "Returns the pixel offset of a caret position in a face's text."
            face [object!]
            offset [integer! string!] "The caret: a character count from 1, or the text at the caret"
        ]
        offset-to-caret: native [
            "Returns a face's text at the caret position nearest a pixel offset."
            face [object!]
            offset [pair!]
        ]
        rgb-to-hsv: native [
            "Converts a colour from red, green and blue to hue, saturation and value."
            rgb [tuple!]
        ]
        hsv-to-rgb: native [
            "Converts a colour from hue, saturation and value to red, green and blue."
            hsv [tuple!]
        ]
        words-of: native [
            "Returns the words of an object or the arguments of a function."
            value [object! any-function!]
        ]
        values-of: native [
            "Returns the values of an object's fields."
            value [object!]
        ]
        body-of: native [
            "Returns the body of a function, or an object's fields with their values."
            value [object! any-function!]
        ]
        spec-of: native [
            "Returns the spec block of a function."
            value [object! any-function!]
        ]

        ; The spec makers last: the section uses them up to here
        infix: native [
            "Makes an infix operator named by a string from a native."
            name [string!] "The operator's name"
            'function [word! any-function!] "The native to use"
        ]
        action: native [
            "Makes a native action from a spec block; the set-word it is assigned to chooses the action."
            spec [block!]
        ]
        op: native [
            "Makes a native from a spec block; the set-word it is assigned to chooses the native."
            spec [block!]
        ]
        routine: native [
            "Makes a native from a spec block; the set-word it is assigned to chooses the native."
            spec [block!]
        ]
        native: native [
            "Makes a native from a spec block; the set-word it is assigned to chooses the native."
            spec [block!]
        ]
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
        use [~do ~reduce ~get ~set] [
            ; Evaluates a block in a frame of its own.
            ~do: func [[throw] ~code [block! paren!]] [do ~code]

            ; Evaluates every expression of a block in a frame of its own.
            ~reduce: func [~code [block! paren!]] [reduce ~code]

            ; The value of a word given by a caller, and setting it.
            ~get: func [~word [any-word!]] [get ~word]
            ~set: func [~word [any-word!] ~value [any-type!]] [set ~word :~value]

            use [~locals ~close ~layout ~value-end ~expression-end] [
                ; Makes the words of [names] local to a copy of [code], made as function bodies
                ; are copied (nested blocks new, strings shared): the words of those names in
                ; it, at any depth, are bound to a new context. Returns the copy and the words.
                ~locals: func [names [block!] code [block!]] [
                    use names reduce [reduce [code copy names]]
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
                    "Makes an object from a prototype and a block of fields: a set-word takes the value of the expression after it, a word the value written after it."
                    prototype [object!] "The object to start from"
                    spec [block!] "The fields"
                    /local fields pos end object value
                ] [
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
                    rest "The value to add, of any type; a block adds its values"
                ] [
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
                vld: none
            ]
        ]
    ]
]
