; load/markup cuts HTML or XML text into its tags and the text between them.
; temp-dir
page: {<html><body><a href="x.html">A link</a> and <b>bold</b></body></html>}
probe load/markup page
; expect: [<html> <body> <a href="x.html"> "A link" </a> " and " <b> "bold" </b> </body> </html>]
links: collect [foreach v load/markup page [if all [tag? v  parse/all v ["a " thru {href="} copy h to {"} to end]] [keep h]]]
probe links                                    ; expect: ["x.html"]
; a "<" before a blank, or with no ">" after it, is text; a string counts from its index
probe load/markup "1 < 2 <br/> 3 > 2"          ; expect: ["1 < 2 " <br/> " 3 > 2"]
probe load/markup next "x<a>b"                 ; expect: [<a> "b"]
probe load/markup "<unclosed"                  ; expect: ["<unclosed"]
probe load/markup ""                           ; expect: []
probe load/markup #{3C703E68693C2F703E}        ; expect: [<p> "hi" </p>]
probe load/markup skip #{3C703E68693C2F703E} 3 ; expect: ["hi" </p>]
write %page.xml {<?xml version="1.0"?>^/<note>hi</note>}
probe load/markup %page.xml                    ; expect: [<?xml version="1.0"?> "^/" <note> "hi" </note>]
