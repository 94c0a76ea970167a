; Renaming a file in another folder to a bare name moved it into the script's folder,
; so it seemed lost; a bare name now stays in the old file's folder.
; temp-dir
make-dir %box/
write %box/old.txt "kept"
probe rename %box/old.txt %new.txt      ; expect: %box/old.txt
probe read %box/                        ; expect: [%new.txt]
probe read %box/new.txt                 ; expect: "kept"
probe exists? %new.txt                  ; expect: false
; a name with a folder in it is taken as it stands
make-dir %box/sub/
rename %box/new.txt %box/sub/moved.txt
probe read %box/sub/                    ; expect: [%moved.txt]
; a bare name already taken in that folder is refused, both files kept
write %box/sub/other.txt "other"
probe get in disarm try [rename %box/sub/other.txt %moved.txt] 'id  ; expect: no-rename
probe read %box/sub/moved.txt           ; expect: "kept"
