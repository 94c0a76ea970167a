; save refuses what no text carries, naming it, and writes nothing: mold would cut a
; repeat or data nested past its limit short, and a native has no text at all.
random/seed now
dir: rejoin [%/tmp/kelpo-save-limits- random/secure 1000000000 "/"]
make-dir dir
file: dir/data.k

looped: copy [1] append/only looped looped
probe get in disarm try [save file looped] 'arg1          ; expect: "a block that holds itself"
probe exists? file                                        ; expect: false

deep: copy [] inner: deep
loop 5000 [append/only inner inner: copy []]
probe get in disarm try [save file deep] 'arg1            ; expect: "data nested too deep"

o: make object! [a: 1] o/a: o
probe get in disarm try [save file o] 'arg1               ; expect: "an object that holds itself"
probe get in disarm try [save file reduce [1 :print]] 'arg1   ; expect: "native!"
probe exists? file                                        ; expect: false

; Construction forms nested deeper than blocks may be are an error of the scanner.
text: "" loop 3000 [append text "#[decimal! "]
probe get in disarm try [load text] 'id                   ; expect: invalid
delete dir
