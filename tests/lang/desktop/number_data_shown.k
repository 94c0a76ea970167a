; A progress bar or a slider whose data is set in code shows it at the next show, as one
; given by set-face does: a slider drags a progress bar along by its data.
; display: xvfb
; drive: window KELPO - Numbers
; drive: pixel 30 52 240.240.240
; drive: pixel 200 52 240.240.240
; drive: pixel 205 76 160.170.190
; drive: click 210 28
; drive: pixel 30 52 80.108.142
; drive: pixel 200 52 80.108.142
; drive: close
; drive: gone
win: layout [
    s: slider 200x16 [p/data: value show p]
    p: progress 200x16
    k: slider 200x16
]
k/data: 1.0
view/title win "Numbers"
print [p/data = s/data p/data > 0.9]
; expect: true true
