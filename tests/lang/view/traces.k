; K2_VIEW_DEBUG traces windows and unview on standard output; without a display the
; window has no handle.
; env: K2_VIEW_DEBUG=1
win: make face [text: "Trace" size: 100x50]
append system/view/screen-face/pane win
show win
unview/all
print "end"
; expect: [view] Show_One_Window text=Trace size=100x50 hwnd=(nil)
; expect: [unview] n=3 arg0=2 arg1=0 arg2=0
; expect: end
