; Folders and the file natives: make-dir, listings, load of a folder, exists?,
; size?, dir?, rename, delete, and the library words built on them.
dir: %/tmp/kelpo-files-dirs/
if exists? dir [delete-dir dir]
at-dir: func [name] [append copy dir name]

; make-dir: /deep makes the parents; an existing folder is fine
probe make-dir/deep at-dir %deep/er/    ; expect: %/tmp/kelpo-files-dirs/deep/er/
probe dir? at-dir %deep/er              ; expect: true
probe make-dir at-dir %deep/            ; expect: %/tmp/kelpo-files-dirs/deep/
write at-dir %file.txt "12345"
probe get in disarm try [make-dir at-dir %file.txt/sub] 'arg1   ; expect: "/tmp/kelpo-files-dirs/file.txt/sub"
probe get in disarm try [make-dir at-dir %no/such] 'id          ; expect: no-make-dir

; listings: sorted without regard to case, folders with a trailing slash
foreach name [%b.txt %A.txt %a2.txt] [write at-dir name ""]
make-dir at-dir %C
probe read dir                          ; expect: [%A.txt %a2.txt %b.txt %C/ %deep/ %file.txt]
probe load dir                          ; expect: [%A.txt %a2.txt %b.txt %C/ %deep/ %file.txt]
probe load at-dir %deep                 ; expect: [%er/]
probe read at-dir %deep/er/             ; expect: []
probe get in disarm try [read at-dir %deep] 'arg1         ; expect: "/tmp/kelpo-files-dirs/deep"
probe get in disarm try [read at-dir %nothing/] 'id       ; expect: cannot-open

; exists?, size?, dir? of files, strings and URLs
probe exists? at-dir %file.txt          ; expect: true
probe exists? form at-dir %file.txt     ; expect: true
probe exists? at-dir %nothing           ; expect: false
probe size? at-dir %file.txt            ; expect: 5
probe size? at-dir %nothing             ; expect: none
probe dir? at-dir %file.txt             ; expect: false
probe dir? dir                          ; expect: true
probe dir? http://example.com/          ; expect: false
; a URL is asked of its server (tests/lang/network): nothing listens here
probe reduce [exists? http://127.0.0.1:1/ size? http://127.0.0.1:1/]  ; expect: [false none]
probe get in disarm try [exists? 5] 'arg3                 ; expect: [file! url! string!]
probe get in disarm try [size? none] 'arg1                ; expect: size?
probe get in disarm try [dir? 1.5] 'id                    ; expect: expect-arg

; info? and modified?
info: info? at-dir %file.txt
probe reduce [info/size info/type date? info/date]        ; expect: [5 file true]
probe get in info? at-dir %deep 'type   ; expect: directory
probe date? modified? at-dir %deep      ; expect: true
probe info? at-dir %nothing             ; expect: none

; rename never replaces; a failed rename keeps both files
write at-dir %one.txt "one"
write at-dir %two.txt "two"
probe get in disarm try [rename at-dir %one.txt at-dir %two.txt] 'id   ; expect: no-rename
probe reduce [read at-dir %one.txt read at-dir %two.txt]              ; expect: ["one" "two"]
probe rename at-dir %one.txt at-dir %three.txt     ; expect: %/tmp/kelpo-files-dirs/one.txt
probe read at-dir %three.txt            ; expect: "one"
probe exists? at-dir %one.txt           ; expect: false
probe get in disarm try [rename at-dir %gone.txt at-dir %four.txt] 'arg1   ; expect: %/tmp/kelpo-files-dirs/gone.txt
rename at-dir %deep/er at-dir %deep/moved
probe read at-dir %deep/                ; expect: [%moved/]
probe rename "a" "b"                    ; expect: "a"
probe get in disarm try [rename 1 2] 'id                  ; expect: expect-arg

; delete: files, links and empty folders; a folder with files in it stays
probe delete at-dir %three.txt          ; expect: %/tmp/kelpo-files-dirs/three.txt
probe exists? at-dir %three.txt         ; expect: false
probe get in disarm try [delete at-dir %three.txt] 'arg1  ; expect: %/tmp/kelpo-files-dirs/three.txt
probe get in disarm try [delete at-dir %deep] 'arg1       ; expect: "/tmp/kelpo-files-dirs/deep"
probe dir? at-dir %deep/moved           ; expect: true
delete at-dir %deep/moved/
probe read at-dir %deep/                ; expect: []
probe delete form at-dir %two.txt       ; expect: "/tmp/kelpo-files-dirs/two.txt"
probe exists? at-dir %two.txt           ; expect: true
probe get in disarm try [delete 7] 'id  ; expect: expect-arg

; delete-dir empties a folder first; rm is delete
make-dir/deep at-dir %tree/a/b/
write at-dir %tree/a/b/leaf.txt "x"
write at-dir %tree/top.txt "y"
delete-dir at-dir %tree/
probe exists? at-dir %tree              ; expect: false
rm at-dir %two.txt
probe exists? at-dir %two.txt           ; expect: false

delete-dir dir
probe exists? dir                       ; expect: false
