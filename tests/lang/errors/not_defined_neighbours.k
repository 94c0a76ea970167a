; The not-defined report on standard error shows each neighbour of the word cut to about
; 60 characters: caught errors beside a 10 MB string wrote it out in full each time.
big: head insert/dup copy "" "x" 10000000
loop 10 [try [do reduce [big to word! "undefined-word" to binary! big context [a: big]]]]
print "done"      ; expect: done
; expect stderr: ** not-defined 'undefined-word' idx=2 len=4 root?=0 near: {xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... undefined-word #{ 787878787878787878787878787878787878787878787878787878787... ...
