; Deep copies of a block nested a million deep ran for minutes: each level held stack
; that every collection scans. Nesting that deep is now refused with an error.
deep: copy [] loop 1000000 [deep: reduce [deep]]
probe get in disarm try [copy/deep deep] 'id    ; expect: stack-overflow
probe get in disarm try [func [] deep] 'id      ; expect: stack-overflow
shallow: copy [] loop 1000 [shallow: reduce [shallow]]
probe length? copy/deep shallow                 ; expect: 1
probe function? func [] shallow                 ; expect: true
