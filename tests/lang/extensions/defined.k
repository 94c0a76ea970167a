; Every word the extensions script provides has a value after start-up, and the natives
; it binds anew are functions written in the language.

foreach word [
    dump-obj ? help about source what delta-time dt speed? ascii? latin1? utf? invalid-utf?
    deline enline build-tag build-markup decode-cgi read-cgi write-user save-user
    set-user-name protect-system xml-language parse-xml map! get-path! typeset! any-path!
    any-object! scalar! immediate! internal! map? get-path? typeset? any-path? any-object?
    scalar? to-map to-get-path to-typeset reflect spec-of body-of words-of values-of
    types-of title-of assert cvs-date cvs-version do-boot edition?
] [
    if not value? word [print ["missing:" word]]
]
foreach word [help words-of values-of body-of spec-of to-typeset to-get-path get-path? any-path?] [
    if function! <> type? get word [print ["not a function:" word]]
]
probe same? :to-map :to-hash        ; expect: true
print "checked"                     ; expect: checked
