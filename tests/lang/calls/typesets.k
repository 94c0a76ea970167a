; A bitset as a type spec is a typeset: bit n (least significant first) accepts type id n.
integers: make bitset! [#"^C"]
f: func compose [a (integers)] [a]
probe f 5                                   ; expect: 5
probe get in disarm try [f 5.0] 'arg1       ; expect: f expected a argument of type: typeset
