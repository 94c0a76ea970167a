; A string segment of a path was molded in braces when it held a quote or was long,
; and a brace ends a path when it is read back. It is always written in quotes now.
p: load {a/"say ^^"hi^^""}
probe p                                 ; expect: a/"say ^"hi^""
probe equal? p load mold p              ; expect: true
q: load {a/"0123456789012345678901234567890123456789012345678901234567890123456789"/b}
probe type? load mold q                 ; expect: path!
