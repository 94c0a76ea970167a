; File names: clean-path, split-path, dirize, undirize, suffix?, the local and
; language forms, and names made relative to the current folder.

; clean-path: absolute, "." dropped, ".." climbing, never above the root; a folder's
; name keeps its closing slash
probe clean-path %/a/b/../c             ; expect: %/a/c
probe clean-path %/a/./b/               ; expect: %/a/b/
probe clean-path %/../..                ; expect: %/
probe clean-path %/a//b/                ; expect: %/a/b/
probe clean-path "/x/y/.."              ; expect: %/x/
probe clean-path %/x/y/.                ; expect: %/x/y/
probe clean-path 5                      ; expect: 5
here: clean-path %.
probe #"/" = last here                  ; expect: true
probe (clean-path %a/../b) = append copy here %b      ; expect: true
probe (clean-path %inner/) = append copy here %inner/ ; expect: true

; split-path: the folder keeps its slash; without one it is %./
probe split-path %a/b/c.txt             ; expect: [%a/b/ %c.txt]
probe split-path %c.txt                 ; expect: [%./ %c.txt]
probe split-path "/x"                   ; expect: [%/ %x]
probe length? second split-path %a/b/   ; expect: 0
probe split-path 5                      ; expect: []

; dirize keeps the datatype; undirize takes the slash off a copy
probe dirize "x"                        ; expect: "x/"
probe dirize %a/                        ; expect: %a/
probe dirize http://h/p                 ; expect: http://h/p/
probe dirize 5                          ; expect: 5
probe length? dirize %""                ; expect: 1
name: %a/b/
probe undirize name                     ; expect: %a/b
probe name                              ; expect: %a/b/

; suffix?: from the last dot of the last segment
probe suffix? %a.b/c                    ; expect: none
probe suffix? %a/c.tar.gz               ; expect: %.gz
probe suffix? "x.txt"                   ; expect: %.txt
probe suffix? http://h/x.html           ; expect: %.html
probe suffix? %noext                    ; expect: none

; The host form on this system is the POSIX path itself
probe to-local-file %/c/dir/x           ; expect: "/c/dir/x"
probe to-local-file 5                   ; expect: 5
probe to-kelpo-file "a\b\c"             ; expect: %a/b/c

; to-relative-file: names inside the current folder lose its prefix
probe to-relative-file append what-dir %sub/f.txt     ; expect: %sub/f.txt
probe to-relative-file %/elsewhere/f.txt              ; expect: %/elsewhere/f.txt
probe to-relative-file what-dir                       ; expect: %./
