; The desktop in a real window: a click picks a script, Enter, Run or a double click
; starts it in a new interpreter, and a folder typed into the field or chosen with Browse
; is listed instead.
; display: xvfb
; temp-dir
; launches
; drive: window KELPO - Desktop
; drive: click 60 62
; drive: key Return
; drive: click 60 78
; drive: pixel 300 78 80.108.142
; drive: click 70 424
; drive: click 200 31
; drive: key ctrl+a
; drive: type other
; drive: key Return
; drive: settle
; drive: pixel 300 62 255.255.255
; drive: double 60 62
; drive: click 520 31
; drive: window KELPO - Choose a folder
; drive: click 60 88
; drive: settle
; drive: key Return
; drive: gone
; drive: window KELPO - Desktop
; drive: close
; drive: gone
root: what-dir
set-env "XDG_CACHE_HOME" join root "cache"
make-dir %apps/
make-dir %other/
leaves: func [name] [rejoin [{KELPO [title: } mold form name {]^/write } mold join root name { "ran"}]]
write %apps/a.k leaves %first
write %apps/b.k leaves %second
write %other/c.k leaves %third
desktop/folder %apps/
ran: func [name] [
    loop 400 [if exists? name [return read name] wait 0.05]
    "did not run"
]
print [ran %first ran %second ran %third]       ; expect: ran ran ran
d: ctx-desktop/engine
print [d/fld/text = to-local-file root d/status/text]
; expect: true No scripts here or in the cache.
