; assert, version control keywords, timing, scripts run once, user settings, and the
; words about the product.

x: 5
assert [x = 5  string? "a"  x + 1 > 5]
print "all true"                                    ; expect: all true
; evaluation stops at the first expression that is not true
probe error? try [assert [x = 5  x > 10  print "not reached"]]    ; expect: true
probe error? try [assert [none]]                    ; expect: true
probe error? try [assert [x: 1 x]]                  ; expect: false
probe error? try [assert [find/part [a b c] 'c 2]]  ; expect: true
assert/type [x integer! x [number! none!] x scalar!]
probe error? try [assert/type [x string!]]          ; expect: true
probe error? try [assert/type [undefined-word none!]]    ; expect: true

probe cvs-date "$Date: 2003/04/12 21:59:59 $"       ; expect: 12-Apr-2003/21:59:59
probe cvs-date "$Date: 2011-01-05 08:07:06 +0000 $" ; expect: 5-Jan-2011/8:07:06
probe cvs-date "no keyword"                         ; expect: none
probe cvs-version "$Revision: 1.11 $"               ; expect: 1.11.0
probe cvs-version "$Revision: 2.3.14 $"             ; expect: 2.3.14
probe cvs-version "no keyword"                      ; expect: none

probe delta-time [1 + 1]                            ; expect: 0:00
probe time? dt [wait-a-bit: 1]                      ; expect: true
probe integer? speed?                               ; expect: true

; do-boot runs each dependency once, then the script with its arguments
save %/tmp/kelpo-boot-dependency.k [print "dependency runs" 1]
save %/tmp/kelpo-boot-module.k [print ["module runs with" mold system/script/args] 42]
probe do-boot %/tmp/kelpo-boot-module.k [a b] [%/tmp/kelpo-boot-dependency.k]
; expect: dependency runs
; expect: module runs with [a b]
; expect: 42
probe do-boot %/tmp/kelpo-boot-module.k none [%/tmp/kelpo-boot-dependency.k]
; expect: module runs with none
; expect: 42
probe do-boot [10 + 1] none none                    ; expect: 11

; user settings are a script in the home folder
system/options/home: %/tmp/
attempt [delete %/tmp/user.k]
probe set-user-name "Ann Lee"                       ; expect: "Ann Lee"
system/user/email: ann@example.com
probe save-user                                     ; expect: %/tmp/user.k
probe load %/tmp/user.k                             ; expect: [set-user-name "Ann Lee" system/user/email: ann@example.com
; expect: ]
system/user/name: none
do %/tmp/user.k
probe system/user/name                              ; expect: "Ann Lee"
write-user [print "settings loaded" x: 1 + 2]
do %/tmp/user.k
; expect: settings loaded
probe x                                             ; expect: 3
; saving again keeps the script's own lines and comments and replaces the settings,
; the mail box server among them; a host set-net took as a word is written as text
write/append %/tmp/user.k "; my own note^/"
set-net [none smtp.example.test pop.example.test]
save-user
save-user
print read %/tmp/user.k
; expect: KELPO [title: "User settings"]
; expect: print "settings loaded"
; expect: x: 1 + 2
; expect: ; my own note
; expect: set-user-name "Ann Lee"
; expect: system/user/email: ann@example.com
; expect: system/schemes/default/host: "smtp.example.test"
; expect: system/schemes/pop/host: "pop.example.test"
; expect:
; a settings script that does not load stops the save and is left as it was
write %/tmp/user.k "KELPO [] x: ["
probe error? try [save-user]                        ; expect: true
probe read %/tmp/user.k                             ; expect: "KELPO [] x: ["

protect-system
print "protected"                                   ; expect: protected

about
; expect: KELPO/Vado 2.7.8.3.1 -- a language in which code and data share one notation
; expect: Core 2.7.8, built 1-Jan-2011/16:39:07-8:00
; expect: Type help for help with a word, what for the list of functions.
probe edition?                                      ; expect: face
