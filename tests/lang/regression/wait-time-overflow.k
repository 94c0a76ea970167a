; A time of billions of hours overflowed while wait turned it into milliseconds
; (undefined behaviour the sanitizer build reports); past times wait nothing.
t: to-time -9223372036854775807
wait t
wait to-time -9223372036854775808
wait -9223372036854775808
wait -1e300
print "waited"                          ; expect: waited
