; parse-xml: a document becomes [document none content], each element [name attributes
; content], with none for no attributes and for no content.

feed: {<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE feed [ <!ENTITY note "ignored"> ]>
<!-- a small news feed -->
<feed lang="en">
  <title>Kelpo &amp; friends</title>
  <entry id="1" draft='no'>
    <title>First post</title>
    <link href="http://example.com/1?a=1&amp;b=2"/>
    <!-- the body is markup kept as text -->
    <body><![CDATA[<p>Hello & welcome</p>]]></body>
  </entry>
  <entry id="2">
    <title>Caf&#233; &#x263A; &lt;open&gt;</title>
    <p>Some <b>bold</b> text, &quot;quoted&quot; &unknown; too.</p>
  </entry>
</feed>
}
doc: parse-xml feed
probe first doc             ; expect: document
probe second doc            ; expect: none
root: first third doc
probe first root            ; expect: "feed"
probe second root           ; expect: ["lang" "en"]
probe length? third root    ; expect: 3
probe first third root      ; expect: ["title" none ["Kelpo & friends"]]
entry: second third root
probe second entry          ; expect: ["id" "1" "draft" "no"]
foreach node third entry [probe node]
; expect: ["title" none ["First post"]]
; expect: ["link" ["href" "http://example.com/1?a=1&b=2"] none]
; expect: ["body" none ["<p>Hello & welcome</p>"]]
entry: third third root
probe third second third entry
; expect: ["Some " ["b" none ["bold"]] { text, "quoted" &unknown; too.}]
title: first third first third entry
probe title = "Caf^(C3)^(A9) ^(E2)^(98)^(BA) <open>"     ; expect: true

; text that is only blanks is left out, unless the setting keeps it
probe parse-xml "<a> <b/> </a>"                 ; expect: [document none [["a" none [["b" none none]]]]]
xml-language/keep-blanks: true
probe parse-xml "<a> <b/> </a>"                 ; expect: [document none [["a" none [" " ["b" none none] " "]]]]
xml-language/keep-blanks: false
probe parse-xml ""                              ; expect: [document none none]

; text that is not well-formed gives none, and xml-language/error says why
foreach text [
    "<a><b></a>"
    "<a>"
    "</a>"
    "<a x=1/>"
    "<a><!-- open"
    "<a><![CDATA[open"
    "< a/>"
] [
    print [mold parse-xml text mold xml-language/error]
]
; expect: none "</a> does not close <b>"
; expect: none "<a> is not closed"
; expect: none "</a> closes no open element"
; expect: none "a tag is not well-formed"
; expect: none "a comment is not closed"
; expect: none "a CDATA section is not closed"
; expect: none "a tag is not well-formed"
