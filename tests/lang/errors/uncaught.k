; An uncaught error ends a script with status 1, after its error line.
print "before"                          ; expect: before
f: func [x] [x / 0]
f 1                                     ; expect error: ** Script error: divide-by-zero
print "after"
