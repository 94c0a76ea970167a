; Code read from text (load, do, to block! is the lenient exception) names what is wrong
; and the line: items left open by the line they opened on, stray or invalid ones by
; their own.
fault: func [code] [
    e: disarm try [load code]
    rejoin [e/type " " e/id " " e/arg2 " (" e/arg3 ")"]
]
cases: [
    "a [b"                      {syntax missing "]" (opened at line 1)}
    "^/a (b^/c"                 {syntax missing ")" (opened at line 2)}
    "[a (b]^/"                  {syntax missing ")" (opened at line 1)}
    "x: {abc^/^/"               {syntax missing "^}" (opened at line 1)}
    {^/^/"abc}                  {syntax missing closing quote (opened at line 3)}
    "#{0102"                    {syntax missing "^}" (opened at line 1)}
    "a]"                        {syntax unexpected "]" (at line 1)}
    "a^/^/^/)"                  {syntax unexpected ")" (at line 4)}
    {^/#"ab"}                   {syntax invalid char! #"ab" (at line 2)}
]
foreach [code message] cases [
    either message = got: fault code [print "ok"] [print ["FAIL" mold code got]]
]                                                   ; expect: ok
; expect: ok
; expect: ok
; expect: ok
; expect: ok
; expect: ok
; expect: ok
; expect: ok
; expect: ok
; do of a string and of a file reads the same way; a file names itself.
probe get in disarm try [do "print [1"] 'id        ; expect: missing
file: join %reading- [random 1000000 ".tmp"]
write file "print 1^/loop 2 [^/print 2^/"
place: get in disarm try [do file] 'arg3
name: to string! file
probe parse place ["opened at line 2 of " thru name end]   ; expect: true
delete file
; What is whole still loads; to block! keeps reading leniently.
probe load "[a (b) {c} ^"d^"]"                   ; expect: [a (b) "c" "d"]
probe to block! "a [b"                           ; expect: [a [b]]
