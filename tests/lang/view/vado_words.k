; What the window boot script leaves after start-up: the view flags, the window natives
; with their argument names, the functions written in the language, and system/view
; with the screen face, which init-view-system makes again when it is missing.
print [view? face? core? pro? command? sdk?]              ; expect: true true false false false false
print [dir? view-root view-root = what-dir]               ; expect: true true
foreach word [show hide size-text textinfo offset-to-caret caret-to-offset local-request-file
    init-view-system unview alert request-file] [if not native? get word [print [word "is no native"]]]
foreach word [view do-events show-popup hide-popup open-events get-face set-face layout stylize] [
    if not function? get word [print [word "is no function"]]
]
probe words-of :caret-to-offset                           ; expect: [face offset]
probe words-of :textinfo                                  ; expect: [face line-info line]
probe words-of :unview                                    ; expect: [/all /only face]
probe open-events                                         ; expect: none
probe event? make object! [type: 'down]                   ; expect: false
screen: system/view/screen-face
print [block? screen/pane screen/size screen/offset none? system/view/focal-face] ; expect: true 1024x768 0x0 true
print [none? system/view/screen-gob system/view/screen-size system/view/screen-offset] ; expect: true 1024x768 0x0
system/view: none
init-view-system
print [object? system/view system/view/screen-size system/view/screen-offset] ; expect: true 1024x768 0x0
