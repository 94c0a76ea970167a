; help: usage, description, arguments and refinements of a native and of a function;
; the fields of an object; the type and value of other values; undefined words;
; searches by name and by datatype. ? is the same function.

help copy
; expect: USAGE:
; expect:     copy value /part range /deep
; expect:
; expect: DESCRIPTION:
; expect:     Returns a new copy of a series from its current position, or of an object,
; expect:     or a port's waiting data.
; expect:     copy is a native value.
; expect:
; expect: ARGUMENTS:
; expect:     value -- The series, object or port (series! object!)
; expect:
; expect: REFINEMENTS:
; expect:     /part -- Copies only a number of values, or up to a position
; expect:         range -- The count, or the position to stop at (number! series!)
; expect:     /deep -- Copies nested series and objects too

twice: func [
    "Returns a number doubled."
    n [number!] "The number to double"
    'unit "Taken as it is written"
    /plus "Adds a number too"
    extra [integer! decimal!]
    /local t
] [n * 2]
? twice
; expect: USAGE:
; expect:     twice n 'unit /plus extra
; expect:
; expect: DESCRIPTION:
; expect:     Returns a number doubled.
; expect:     twice is a function value.
; expect:
; expect: ARGUMENTS:
; expect:     n -- The number to double (number!)
; expect:     'unit -- Taken as it is written
; expect:
; expect: REFINEMENTS:
; expect:     /plus -- Adds a number too
; expect:         extra (integer! decimal!)

help +
; expect: USAGE:
; expect:     value1 + value2
; expect:
; expect: DESCRIPTION:
; expect:     Returns the sum of two values.
; expect:     + is an operator value.
; expect:
; expect: ARGUMENTS:
; expect:     value1 (number! pair! char! money! date! time! tuple!)
; expect:     value2 (number! pair! char! money! date! time! tuple!)

point: make object! [x: 10 label: "origin" move: func ["Moves the point."] [x: x + 1]]
help point
; expect: point is an object with these fields:
; expect:     x               integer!   10
; expect:     label           string!    "origin"
; expect:     move            function!  Moves the point.
help point/label
; expect: point/label is a string! of value: "origin"
help point/nothing
; expect: point/nothing is undefined: the path leads to no value.

price: $1.50
help price
; expect: price is a money! of value: $1.50
help money!
; expect: money! is a datatype.
; expect: Words whose values are of type money!:
; expect:     price           money!     $1.50
help zork
; expect: zork is undefined: the word has no value.
help "-xml"
; expect: Words whose names hold "-xml":
; expect:     parse-xml       function!  Parses XML text into nested blocks: [docume...
help "no-such-name"
; expect: No word's name holds "no-such-name".

; without an argument, help tells how to use it
do [help]
; expect: Use help to learn about a word of the language:
; expect:
; expect:     help append        how to use a function, its arguments and refinements
; expect:     help system        the fields of an object
; expect:     help "to-"         the words whose names hold a text
; expect:     help string!       the words whose values are of a datatype
; expect:     what               every function with its description
; expect:     source append      the source of a function
; expect:
; expect: Typing ? works the same as help.

probe dump-obj/match point "l"
; expect: {    label           string!    "origin"
; expect: }
