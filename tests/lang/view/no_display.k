; Without a display every window operation fails quietly, as a failed window creation
; does, and the rest works: faces render to images, the screen has its default size.
win: make face [text: "Nowhere" size: 40x20 color: 255.0.0]
print system/view/screen-face/size
view win
print "view returned"
show win
do-events
wait []
alert "nobody sees this"
print none? request-file
print first to image! win
print length? system/view/screen-face/pane
unview/all
print length? system/view/screen-face/pane
; expect: 1024x768
; expect: view returned
; expect: true
; expect: 255.0.0.0
; expect: 1
; expect: 0
