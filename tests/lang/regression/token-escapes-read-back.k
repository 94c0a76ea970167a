; A URL or e-mail address holding a space or a delimiter molded as %XX, which reads back
; as those three characters; a tag or issue holding a NUL molded a raw NUL, and an issue
; holding `]` did not read back. Such bytes mold as ^(HH) now, a `^` that would start an
; escape as ^^; URLs, e-mail addresses and issues read those two escapes only, tags ^^
; and ^(00) only.
back: func [v] [equal? v load mold v]
u: to url! "http://a b/[c]"
probe u                                 ; expect: http://a^(20)b/^(5B)c^(5D)
probe back u                            ; expect: true
e: to email! {a"b;c@x y}
probe e                                 ; expect: a^(22)b^(3B)c@x^(20)y
probe back e                            ; expect: true
t: to tag! join "a" [#"^@" "b"]
probe t                                 ; expect: <a^(00)b>
probe back t                            ; expect: true
i: to issue! "a]b"
probe i                                 ; expect: #a^(5D)b
probe back i                            ; expect: true
probe back to issue! join "x" #"^@"     ; expect: true
probe back to url! "http://x/^^(41)"    ; expect: true
; Existing literals keep their meaning: %XX and a lone ^ stand for themselves.
print load "http://x/a%20b"              ; expect: http://x/a%20b
print load "http://x/a^^b"               ; expect: http://x/a^b
print load "<b^^c>"                      ; expect: <b^c>
print load "<a^^(41)>"                   ; expect: <a^(41)>
print load {http://x/a^^(20)b}           ; expect: http://x/a b
; A value its own notation cannot carry at all (a url! without a scheme, a tag holding ">"
; or empty, an issue or URL longer than the scanner reads as one token) molds in the
; #[type! "text"] form, which reads back as the same type and text.
probe to url! "abc def"                 ; expect: #[url! "abc def"]
probe back to url! "abc def"            ; expect: true
probe back to email! "no at sign"       ; expect: true
probe to tag! "a>b"                     ; expect: #[tag! "a>b"]
probe back to tag! "a>b"                ; expect: true
probe back to tag! ""                   ; expect: true
probe back to tag! " x"                 ; expect: true
probe back to issue! head insert/dup copy "" "]" 70         ; expect: true
probe back to url! append copy "http://x/" head insert/dup copy "" " " 600 ; expect: true
probe type? load {#[url! "a b"]}        ; expect: url!
; A form that names a datatype but builds no value of it is a syntax error.
probe get in disarm try [load "#[url! x]"] 'id    ; expect: invalid
