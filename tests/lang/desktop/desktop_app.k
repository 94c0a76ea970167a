; The desktop lists the scripts of a folder and of the network cache by their header
; titles, and Run starts the one picked in a new interpreter. Without a display the
; window is still made and filled, and Run still starts scripts.
; temp-dir
; launches
root: what-dir
set-env "XDG_CACHE_HOME" join root "cache"
make-dir %apps/
make-dir %apps/sub.k/
make-dir %apps/more/
out: join root %out/
make-dir out
; A script that leaves its name in out/, so a test can see that it ran. Two scripts
; whose names differ only in case are two lines of the list, and each runs itself.
leaves: func [name] [rejoin [{write } mold join out name { "ran"}]]
write %apps/clock.k rejoin [{KELPO [title: "Clock"]^/} leaves %clock]
write %apps/notes.k {Notes kept before the header^/KELPO [title: {Notes: a "]" in a title}]^/print (}
write %apps/fails.k {KELPO [title: "Fails"]^/do make error! "on purpose"}
write %apps/numbered.k {KELPO [title: 42]}
write %apps/Clock.k rejoin [{KELPO [title: "Clock"]^/} leaves %big-clock]
write %apps/blank.k {KELPO [title: ""]}
write %apps/plain.k {print "no header, not listed"}
write %apps/mention.k {KELPO, said at the start of a line, is not yet a header^/KELPO[title: "Mentioned"]}
write %apps/open.k {KELPO [title: "a header never closed"^/print 1}
write %apps/readme.txt {KELPO [title: "not a .k file"]}
write %apps/more/deep.k rejoin [{KELPO [title: "Deep"]^/} leaves %deep]
; the cache keeps what a URL holds in a file of its own; a cached script is listed by URL
cache: func [url text /local file] [
    file: path-thru url
    make-dir/deep first split-path file
    write file text
]
cache http://apps.example:8080/tools/calc%20v2.k rejoin [{KELPO [title: "Calculator"]^/} leaves %calc]
cache http://apps.example/data.txt "just data"
cache http://apps.example/nohead.k "print 1"

win: desktop/folder %apps/
d: ctx-desktop/engine
foreach line d/lst/texts [print line]
; expect: Untitled  (blank.k)
; expect: Clock  (clock.k)
; expect: Clock  (Clock.k)
; expect: Fails  (fails.k)
; expect: Mentioned  (mention.k)
; expect: Notes: a "]" in a title  (notes.k)
; expect: 42  (numbered.k)
; expect: Calculator  (http://apps.example:8080/tools/calc%20v2.k)
print [win/text d/status/text d/fld/text = to-local-file join root %apps/]
; expect: Desktop 8 scripts true
print same? win d/window                 ; expect: true

; Run starts the script picked; one that fails takes only itself down
ran: func [name] [
    loop 400 [if exists? join out name [return read join out name] wait 0.05]
    "did not run"
]
d/run-picked
print d/status/text                      ; expect: Pick a script first.
foreach label ["Fails  (fails.k)" "Clock  (Clock.k)" "Clock  (clock.k)" "Calculator  (http://apps.example:8080/tools/calc%20v2.k)"] [
    set-face/no-show d/lst label
    do-face d/lst label
    print find/match d/status/text to-local-file root
    d/run-picked
    print find/match d/status/text join "Started " to-local-file root
]
; expect: apps/fails.k
; expect: apps/fails.k
; expect: apps/Clock.k
; expect: apps/Clock.k
; expect: apps/clock.k
; expect: apps/clock.k
; expect: cache/kelpo/http/apps.example%3A8080/tools/calc%2520v2.k/%%
; expect: cache/kelpo/http/apps.example%3A8080/tools/calc%2520v2.k/%%
print [ran %clock ran %big-clock ran %calc]  ; expect: ran ran ran

; another folder by the field's text, by a file and relative to the current folder; a
; folder that is not there leaves the list as it was
d/go-to "apps/more"
print [d/lst/texts/1 "|" d/lst/texts/2 "|" d/fld/text = to-local-file join root %apps/more/]
; expect: Deep  (deep.k) | Calculator  (http://apps.example:8080/tools/calc%20v2.k) | true
d/go-to %/no/such/folder
print [d/status/text length? d/lst/texts]  ; expect: No such folder: /no/such/folder 2
d/go-to join root %apps/readme.txt
print found? find/match d/status/text "No such folder: "   ; expect: true
; Refresh shows what came and went, and keeps the pick
set-face/no-show d/lst "Deep  (deep.k)"
write %apps/more/later.k {KELPO [title: "Later"]}
d/fill
print [length? d/lst/texts d/lst/texts/2 "|" get-face d/lst "|" d/status/text]
; expect: 3 Later  (later.k) | Deep  (deep.k) | 3 scripts
; a script removed after it was listed is not started
delete %apps/more/deep.k
d/run-picked
print d/status/text        ; expect: The script is gone; Refresh lists what is there.

; without a folder the desktop lists the current one; a missing folder is an error
change-dir %apps/more/
desktop
print first ctx-desktop/engine/lst/texts   ; expect: Later  (later.k)
change-dir root
print same? desktop/folder "apps/more/" ctx-desktop/engine/window   ; expect: true
; two desktops open at once each keep their own folder, list and window
first-desktop: ctx-desktop/engine
w2: desktop/folder/new %apps/
print [same? first-desktop ctx-desktop/engine  first first-desktop/lst/texts  same? w2 ctx-desktop/engine/window]
; expect: false Later  (later.k) true
desktop/folder %nowhere/
; expect error: ** Script error: message desktop: no such folder: ...
