; load, save and do of strings and files.
probe load "1"                          ; expect: 1
probe load "1 2"                        ; expect: [1 2
                                        ; expect: ]
probe load ""                           ; expect: [
                                        ; expect: ]
probe load "kelpo [] 5"                 ; expect: 5
probe do "1 + 2"                        ; expect: 3
probe do 5                              ; expect: 5
probe load 5                            ; expect: 5

random/seed now
dir: rejoin [%/tmp/kelpo-load-save- random/secure 1000000000 "/"]
make-dir dir
file: dir/out.txt
save file [a "b" 1]
probe read-back: load file              ; expect: [a "b" 1
                                        ; expect: ]
save file "text"
probe load file                         ; expect: text
save file [x: 40 + 2 x]
probe do file                           ; expect: 42
probe file = save file 12               ; expect: true
probe load file                         ; expect: 12
probe get in disarm try [load %/tmp/no-such-kelpo-file.k] 'id    ; expect: cannot-open
probe get in disarm try [do %/tmp/no-such-kelpo-file.k] 'arg1    ; expect: "/tmp/no-such-kelpo-file.k"
probe get in disarm try [save %/no-such-dir/x.txt 1] 'id         ; expect: cannot-open
delete file
delete dir
