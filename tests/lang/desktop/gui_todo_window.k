; The to-do list of docs/gui.md, run as it stands there, in a real window: tasks typed
; and added with the button or Enter show in the list; one picked and removed goes.
; display: xvfb
; drive: window KELPO - To do
; drive: click 120 64
; drive: type Water plants
; drive: click 263 64
; drive: type Walk
; drive: key Return
; drive: settle
; drive: click 60 94
; drive: pixel 150 94 80.108.142
; drive: click 263 96
; drive: settle
; drive: pixel 150 94 255.255.255
; drive: close
; drive: gone
doc: read join dirize clean-path %../../../ %docs/gui.md
here: find doc "images/gui/todo.png"
if not here [do make error! "docs/gui.md shows no to-do list"]
start: find/reverse/tail here "```kelpo^/"
do copy/part start find start "^/```^/"
print [mold tasks/texts mold entry/text mold get-face tasks]
; expect: ["Call Ann" "Water plants" "Walk"] "" []
