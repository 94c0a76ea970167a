; A NUL is a character in a tag, as in a string: the tag search once stopped at it, so
; the "<" before it made a word, which mold wrote where the ">" after made it a tag.
text: rejoin ["</o" {"} #"^@" ">"]
tag: load text
probe type? tag                         ; expect: tag!
probe length? tag                       ; expect: 4
probe equal? mold tag mold load mold tag ; expect: true
