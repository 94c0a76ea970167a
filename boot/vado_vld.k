KELPO [
    title: "Vado and VLD"
]

; Windows: the screen face whose pane holds the window faces, and the words that show
; them. The natives open no display until a window is shown, so start-up stays cheap.

view?: face?: true
view-root: what-dir

; The window natives, declared anew with the argument names their handlers read.

init-view-system: native [
    "Prepares the window system's part of the system object."
]

show: native [
    "Shows a face or a block of faces, or redraws them, and returns it."
    face [object! block!]
]

hide: native [
    "Returns the face unchanged."
    face [object! block!]
    /show "Kept for compatibility; has no effect"
]

size-text: native [
    "Returns the size in pixels that a face's text takes with the face's font and paragraph."
    face [object!]
]

textinfo: native [
    "Fills an object with the start, length, offset and size of a line of a face's text."
    face [object!]
    line-info [object!] "The object to fill"
    line [integer! string!] "The line number, from 0"
]

offset-to-caret: native [
    "Returns a face's text at the caret position nearest a pixel offset."
    face [object!]
    offset [pair!]
]

caret-to-offset: native [
    "Returns the pixel offset of a caret position in a face's text."
    face [object!]
    offset [integer! string!] "The caret: a character count from 1, or the text at the caret"
]

local-request-file: native [
    "Shows a file requester described by a block and fills in the chosen files; returns true when the user confirms."
    parms [block!] "Title, button text, folder, files, filter names, filter patterns, single flag, save flag"
]

system/view: make system/view [
    screen-face: make face [
        offset: 0x0
        size: 1024x768 ; the screen's size, set at start-up and when the display opens
        pane: copy []
        color: none
        feel: none
        text: ""
        focal-face: none
    ]
    focal-face: none
    pop-list: copy [] ; the pop-up faces shown by show-popup, newest last
    screen-gob: none
    screen-size: 1024x768
    screen-offset: 0x0
]

show-popup: func [
    "Shows a face as a pop-up window; wait [] then waits until it is hidden."
    face [object!]
    /window "Kept for compatibility: the window the pop-up belongs to"
    win [object!]
    /away "Kept for compatibility"
    /local feel
][
    feel: any [all [object? face/feel face/feel] system/standard/feel]
    if not function? get in feel 'pop-detect [
        face/feel: make feel [pop-detect: func [face event] [event]]
    ]
    if not find system/view/screen-face/pane face [
        append system/view/screen-face/pane face
        append system/view/pop-list face
    ]
    show system/view/screen-face
    face
]

hide-popup: func [
    "Hides the newest pop-up window shown by show-popup."
    /timeout "Kept for compatibility"
    /only "Hides this window, a pop-up or not, wherever it is" window [object!]
    /local face
][
    if only [
        if face: find system/view/pop-list window [remove face]
        if face: find system/view/screen-face/pane window [
            remove face
            show system/view/screen-face
        ]
        exit
    ]
    if empty? system/view/pop-list [exit]
    face: last system/view/pop-list
    remove back tail system/view/pop-list
    if face: find system/view/screen-face/pane face [remove face]
    show system/view/screen-face
]

do-events: func [
    "Handles window events until every window is closed."
] [
    wait []
]

open-events: func [
    "Kept for compatibility: window events need no port of their own. Returns none."
] [
    none
]

view: func [
    {Shows a window face, or a block of them, and handles events until every window is
    closed. Without /new the face takes the place of the first window, if one is open,
    and events are handled only when it is the first window.}
    view-face [object! block!] "A window face, or a block of window faces"
    /new "Opens it beside the open windows and returns at once"
    /offset "Puts the window at a position on the screen"
    xy [pair!]
    /options "Window options: resize lets the user resize it"
    opts [word! block!]
    /title "Sets the window's title"
    text [string!]
    /no-wait "Returns at once instead of handling events"
    /local screen first?
][
    screen: system/view/screen-face
    first?: empty? screen/pane
    if block? view-face [
        foreach face view-face [
            either all [first? not new same? face first view-face] [
                view/no-wait face
            ] [
                view/new face
            ]
        ]
        if all [first? not new not no-wait] [do-events]
        return view-face
    ]
    if offset [view-face/offset: xy]
    if options [view-face/options: opts]
    if title [view-face/text: text]
    if not find screen/pane view-face [
        either any [new first?] [append screen/pane view-face] [change screen/pane view-face]
    ]
    show screen
    if all [first? not new not no-wait] [do-events]
    view-face
]

unview: use [native-unview] [
    native-unview: :unview
    func [
        "Closes windows: the newest one, all of them, or the one given."
        /all "Closes every window"
        /only "Closes only the given window"
        face [object!]
    ] [
        either only [native-unview/only face] [either all [native-unview/all] [native-unview]]
    ]
]

init-view-system
