; A script whose block is never closed runs none of its code and fails with the line
; where the block opened.
print "never printed"
report: func [x] [
    print x

report 1
; expect error: ** Syntax error: missing "]" (opened at line 4 of unclosed_block.k)
