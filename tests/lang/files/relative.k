; Relative names start from system/script/path, not from the process's folder;
; what-dir, change-dir, cd, in-dir and list-dir move and show that folder.
dir: %/tmp/kelpo-files-relative/
if exists? dir [delete-dir dir]
make-dir/deep append copy dir %sub/

probe equal? what-dir clean-path system/script/path      ; expect: true
probe equal? what-dir dirize clean-path system/script/path   ; expect: true

system/script/path: dir
write %rel.txt "relative"
probe read append copy dir %rel.txt     ; expect: "relative"
probe exists? %rel.txt                  ; expect: true
probe read %.                           ; expect: [%rel.txt %sub/]
probe read %sub/../                     ; expect: [%rel.txt %sub/]
probe what-dir                          ; expect: %/tmp/kelpo-files-relative/
p: open %sub/port.txt
probe p/target                          ; expect: %sub/port.txt
probe p/path                            ; expect: %/tmp/kelpo-files-relative/sub/
close p

change-dir %sub
probe what-dir                          ; expect: %/tmp/kelpo-files-relative/sub/
probe read %./                          ; expect: [%port.txt]
cd ..
probe system/script/path                ; expect: %/tmp/kelpo-files-relative/
cd sub
probe what-dir                          ; expect: %/tmp/kelpo-files-relative/sub/
cd %/tmp/kelpo-files-relative
probe pwd                               ; expect: %/tmp/kelpo-files-relative/
probe get in disarm try [change-dir %missing] 'arg1       ; expect: "/tmp/kelpo-files-relative/missing/"
probe what-dir                          ; expect: %/tmp/kelpo-files-relative/

; in-dir runs a block from another folder and comes back
probe in-dir %sub [reduce [what-dir read %.]]   ; expect: [%/tmp/kelpo-files-relative/sub/ [%port.txt]]
probe what-dir                          ; expect: %/tmp/kelpo-files-relative/

; list-dir prints one name a line; without an argument it lists the current folder
list-dir %sub
(ls)
; expect: port.txt
; expect: rel.txt
; expect: sub/

write %script.k "kelpo [] 20 + 22"
probe do %script.k                      ; expect: 42
probe length? load %script.k           ; expect: 3

delete-dir dir
probe exists? dir                       ; expect: false
