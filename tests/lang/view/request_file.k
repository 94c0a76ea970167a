; The file requester lists folders first, then the files its filter lets through; a
; double click, or Enter, enters a folder or chooses a file; Ctrl with a click adds a
; file to the choice; Escape cancels; a typed name is taken, and local-request-file puts
; the folder and the files chosen into its parameter block. It starts in what-dir.
; display: xvfb
; temp-dir
; drive: window KELPO - Requests
; drive: click 20 20
; drive: window Pick one
; drive: double 100 55
; drive: settle
; drive: double 100 55
; drive: gone
; drive: window Pick some
; drive: click 100 73
; drive: click 100 91 ctrl
; drive: key Return
; drive: gone
; drive: window Select a File:
; drive: key Escape
; drive: gone
; drive: window Save as
; drive: click 200 286
; drive: type new.txt
; drive: key Return
; drive: gone
; drive: window By keys
; drive: click 100 55
; drive: key Return
; drive: settle
; drive: click 100 55
; drive: key Return
; drive: gone
; drive: window In sub
; drive: double 100 55
; drive: gone
make-dir %sub/
write %sub/c.txt "c"
write %a.txt "a"
write %b.k "b"
here: what-dir
win: make face [
    text: "Requests" size: 100x100
    pane: reduce [make face [
        offset: 0x0 size: 100x100
        action: func [face value /local file files] [
            file: request-file/only/title/filter "Pick one" "*.txt"
            print [file = join here %sub/c.txt]
            files: request-file/title "Pick some"
            print [length? files files/1 = join here %a.txt files/2 = join here %b.k]
            print none? request-file
            parms: reduce ["Save as" "Save" %. [] none none true true]
            print local-request-file parms
            print [parms/3 = here parms/4 = reduce [join here %new.txt]]
            print (request-file/only/title "By keys") = join here %sub/c.txt
            ; The requester starts in the script's current folder.
            change-dir %sub/
            print (request-file/only/title "In sub") = join here %sub/c.txt
            unview/only win
        ]
    ]]
]
view win
; expect: true
; expect: 2 true true
; expect: true
; expect: true
; expect: true true
; expect: true
; expect: true
