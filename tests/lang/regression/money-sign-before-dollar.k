; A negative amount was written $-1.50, and the text -$1.50 read as a word. Mold and form
; put the sign first now, and a sign directly before the `$` reads as part of the money.
probe $0 - $1.50                        ; expect: -$1.50
print $0 - $1.50                        ; expect: -$1.50
probe reduce [load "-$1.50" load "+$2" load "-$.25" load "$-3"]   ; expect: [-$1.50 $2.00 -$0.25 -$3.00]
m: $0 - $1234.56
probe equal? m load mold m              ; expect: true
probe type? load "-$"                   ; expect: word!
probe [-$7 - $1]                        ; expect: [-$7.00 - $1.00]
print -$7 - $1                          ; expect: -$8.00
