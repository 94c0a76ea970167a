; Tags from blocks, text with embedded code, and URL-encoded form data.

probe build-tag [a href %index.html]                ; expect: <a href="index.html">
; The tag holds a ">", which its own notation cannot carry: print shows its text.
print build-tag [img src (join-name: "cat.png") alt {A "cat" & <dog>} ismap]
; expect: <img src="cat.png" alt="A &quot;cat&quot; &amp; &lt;dog>" ismap>
probe build-tag [input type "checkbox" checked (none) disabled]
; expect: <input type="checkbox" disabled>
probe build-tag [br /]                              ; expect: <br />
probe build-tag [/p]                                ; expect: </p>
probe build-tag []                                  ; expect: #[tag! ""]

user: "Ann"
items: [apple pear]
page: {<p>Hello <%user%>, you have <%length? items%> items: <% form items %>.</p>}
probe build-markup page
; expect: "<p>Hello Ann, you have 2 items: apple pear.</p>"
probe build-markup "<%print ^"side effect^"%>|<%none%>|<%[1 2]%>|no code"
; expect: side effect
; expect: "||2|no code"
probe build-markup "Total: <%10 / 0%>!"             ; expect: "Total: ***ERROR zero-divide in: 10 / 0!"
probe build-markup/quiet "Total: <%10 / 0%>!"       ; expect: "Total: !"
probe build-markup "unclosed <% 1 + 1"             ; expect: "unclosed <% 1 + 1"

probe decode-cgi "name=Ann+Lee&sum=1%2B1%3D2&path=%2fa%2Fb"
; expect: [name: "Ann Lee" sum: "1+1=2" path: "/a/b"]
probe "Z^(C3)^(BC)rich" = second decode-cgi "city=Z%C3%BCrich"     ; expect: true
probe decode-cgi "tag=red&tag=blue&tag=green&x=1"
; expect: [tag: ["red" "blue" "green"] x: "1"]
probe decode-cgi "flag&empty=&a=1;b=2"
; expect: [flag: "" empty: "" a: "1" b: "2"]
probe decode-cgi ""                                 ; expect: []
probe decode-cgi "first%20name=Bo"                  ; expect: [first-name: "Bo"]
