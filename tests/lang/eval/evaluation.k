; Evaluation order, words of every form, and blocks as data.
print 1 + 2 * 3                 ; expect: 9
print 2 * 3 + 1                 ; expect: 7
print (1 + 2) * 3               ; expect: 9
print 1 + (2 * 3)               ; expect: 7
print + 1 2                     ; expect: 3
print 1 + length? "ab"          ; expect: 3

a: b: 3
print [a b]                     ; expect: 3 3
blk: [print 1 2]
probe blk                       ; expect: [print 1 2]
probe do at blk 3               ; expect: 1
                                ; expect: 2
probe :print = :print           ; expect: true
probe 'word                     ; expect: word
probe do ['a/b]                 ; expect: 'a/b
probe do []                     ; expect: unset
probe do [x:]                   ; expect: unset
probe value? 'x                 ; expect: false
probe do [y: 5 [y]]             ; expect: [y]
probe do [1 + 1 2 + 2]          ; expect: 4
probe reduce [1 + 1 'z (3)]     ; expect: [2 z 3]
