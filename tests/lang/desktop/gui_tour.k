; The examples of docs/gui.md, run as they stand there: each ```kelpo block in turn, with
; `view` keeping the window until the checks here have looked at its faces; then the
; window is really viewed, titled after its picture, and the window driver grabs it as the
; screen shows it and closes it. The grab must equal the picture that follows the block in
; the doc, docs/images/gui/NAME.png. When a change of drawing is meant, run this test with
; KELPO_GUI_PICTURES=write, which writes the grabs there instead; look at them and commit
; them. The pointer is kept off the windows, so no face shows it over them. Each example
; has its steps for the driver below, in the doc's order; text is drawn in the fonts the
; machine has, so another machine's fonts ask for the pictures to be written again.
; display: xvfb
; drive: window KELPO - tour hello
; drive: move 2000 2000
; drive: grab hello.png
; drive: close
; drive: gone
; drive: window KELPO - tour styles
; drive: grab styles.png
; drive: close
; drive: gone
; drive: window KELPO - tour facets
; drive: grab facets.png
; drive: close
; drive: gone
; drive: window KELPO - tour across
; drive: grab across.png
; drive: close
; drive: gone
; drive: window KELPO - tour spacing
; drive: grab spacing.png
; drive: close
; drive: gone
; drive: window KELPO - tour guide
; drive: grab guide.png
; drive: close
; drive: gone
; drive: window KELPO - tour tabs
; drive: grab tabs.png
; drive: close
; drive: gone
; drive: window KELPO - tour actions
; drive: grab actions.png
; drive: close
; drive: gone
; drive: window KELPO - tour values
; drive: grab values.png
; drive: close
; drive: gone
; drive: window KELPO - tour style
; drive: grab style.png
; drive: close
; drive: gone
; drive: window KELPO - tour stylize
; drive: grab stylize.png
; drive: close
; drive: gone
; drive: window KELPO - tour panels
; drive: grab panels.png
; drive: close
; drive: gone
; drive: window KELPO - Text
; drive: grab requester.png
; drive: close
; drive: gone
; drive: window KELPO - tour todo
; drive: grab todo.png
; drive: close
; drive: gone
; drive: window KELPO - tour signup
; drive: grab signup.png
; drive: close
; drive: gone
root: dirize clean-path %../../../
pictures: join root %docs/images/gui/
writing?: "write" = get-env "KELPO_GUI_PICTURES"
fail: func [message] [do make error! join "gui tour: " message]
grabs: any [get-env "KELPO_DRIVER_DIR" fail "no window driver: run this test with tests/run_lang.py"]
grabs: to-kelpo-file grabs

; [name code ...]: each example's picture name and code, in the doc's order
examples: copy []
here: read join root %docs/gui.md
while [here: find/tail here "```kelpo^/"] [
    stop: find here "^/```^/"
    if not stop [fail "an example in docs/gui.md has no end"]
    code: copy/part here stop
    here: skip stop 5
    if not parse/all here [any newline "![" thru "](images/gui/" copy name to ".png)" to end] [
        fail join "no picture right after the example " mold copy/part code 40
    ]
    append examples reduce [name code]
]

; The examples' `view` keeps the window, and its title, which the window manager shows
; beside the window, for the checks; the window is viewed after them.
real-view: :view
shown: shown-title: none
view: func [face [object!] /title text [string!]] [
    shown: face
    shown-title: text
]

; The picture the driver grabbed must equal the doc's (or is written there).
compare: func [name /local file grab kept fresh] [
    file: join pictures join name %.png
    grab: join grabs join name %.png
    if not exists? grab [fail join "the window driver grabbed no " mold grab]
    either writing? [
        make-dir/deep pictures
        write/binary file read/binary grab
    ] [
        kept: attempt [load file]
        fresh: load grab
        if any [not image? kept kept/size <> fresh/size (to binary! kept) <> to binary! fresh] [
            fail rejoin [
                "docs/images/gui/" name ".png is not what the example's window shows now. If the"
                " change is meant, run KELPO_GUI_PICTURES=write ctest -R gui_tour in the build"
                " folder, look at the new pictures and commit them"
            ]
        ]
    ]
]

; The next example of the doc: it must be the one named; runs it, then the checks, then
; views its window for the driver to grab, unless [pictured] names a window the checks
; showed themselves (the driver grabs that one while it is up).
pictured: none
example: func [name [string!] checks [block!]] [
    if any [tail? examples name <> first examples] [
        fail rejoin ["the next example in docs/gui.md is " mold any [pick examples 1 "none"] ", not " mold name]
    ]
    shown: shown-title: pictured: none
    ; Both run bound to the global words, else what they name would be found among the
    ; words of this function first.
    do bind load second examples system/words
    examples: skip examples 2
    do bind checks system/words
    if not pictured [real-view/title shown join "tour " name]
    compare name
]

; The faces of a window, and the first one showing a text.
faces-of: func [window /local out walk] [
    out: copy []
    walk: func [face] [foreach child any [all [block? face/pane face/pane] []] [append out child walk child]]
    walk window
    out
]
button-of: func [window text] [
    foreach face faces-of window [if all [face/style = 'button face/text = text] [return face]]
    fail join "no button says " mold text
]
texts-of: func [window /local out] [
    out: copy []
    foreach face faces-of window [if all [string? face/text not empty? face/text] [append out face/text]]
    out
]

example "hello" [
    print [shown/size shown/pane/1/style shown/pane/1/offset shown/pane/1/text]
]
; expect: 75x58 text 20x20 Hello

; the styles in their places: a column, a row after across, and a column again after below
example "styles" [
    foreach face shown/pane [print [face/style face/offset face/size mold face/text]]
    foreach face shown/pane [if not find [h2 text label button] face/style [prin [mold get-face face ""]]]
    print ""
    print mold get in shown/pane/10 'texts
]
; expect: h2 20x20 59x24 "Styles"
; expect: text 20x52 204x18 "Plain text, in the font the face names."
; expect: label 20x78 85x18 "A label is bold"
; expect: field 20x104 200x24 "A field to type into"
; expect: area 20x136 220x50 "An area holds^/several lines."
; expect: check 20x194 57x20 "Check"
; expect: radio 85x194 55x20 "Radio"
; expect: button 148x194 100x24 "Button"
; expect: text-list 20x226 120x60 ""
; expect: choice 148x226 150x24 "Red"
; expect: slider 148x258 100x16 ""
; expect: progress 148x282 100x16 ""
; expect: "A field to type into" "An area holds^/several lines." false false [] "Red" 0.4 0.7
; expect: ["Red" "Green" "Blue"]

example "facets" [
    foreach face shown/pane [
        print [face/size face/color face/font/size face/font/style face/font/color face/font/align face/para/wrap?]
    ]
]
; expect: 127x26 none 20 bold 0.0.0 left false
; expect: 220x20 none 12 none 0.0.0 right false
; expect: 220x40 164.200.255 12 none 0.0.0 center false
; expect: 220x28 220.20.60 12 bold 255.255.255 center false
; expect: 81x20 none 14 none 0.0.128 left false
; expect: 220x40 none 12 none 0.0.0 left true

offsets: does [foreach face shown/pane [prin [face/offset ""]] print ""]
example "across" [offsets]
; expect: 20x20 20x58 20x96 88x96 20x134 88x134
example "spacing" [offsets]
; expect: 10x10 74x10 168x10 50x44
example "guide" [offsets]
; expect: 20x20 98x20 98x52 98x84 20x120
example "tabs" [offsets]
; expect: 20x20 90x20 170x20 20x46 90x46 170x46 20x72 90x72 170x72

; the action reads one named face and changes another
example "actions" [
    set-face who "Ann"
    do-face button-of shown "Greet" none
    print [greeting/text same? greeting last shown/pane]
]
; expect: Hello, Ann true

example "values" [
    do-face button-of shown "Print" none
    do-face button-of shown "Change" none
    do-face button-of shown "Print" none
    print [agree/data volume/data mold fruit/text mold city/text]
]
; expect: true 0.25 Apple Oslo
; expect: false 0.5 Plum
; expect: false 0.5 "Plum" ""

example "style" [
    foreach face shown/pane [print [face/text face/size face/font/size face/color face/style]]
]
; expect: Start 160x40 16 0.128.0 button
; expect: Stop 160x40 16 128.0.0 button

example "stylize" [
    master-button: get-style 'button
    print [extract skip tail my-styles -4 2 master-button/color]
    foreach face shown/pane [print [face/text face/size face/color face/para/wrap?]]
]
; expect: note danger 44.80.132
; expect: Stylize makes styles that many layouts can use. 240x36 255.240.120 true
; expect: Delete 100x24 220.20.60 false

; a panel lays its faces out from its own corner; the faces after it go on beside it
example "panels" [
    foreach panel shown/pane [
        print [panel/offset panel/size panel/color]
        foreach face panel/pane [prin [face/offset same? panel face/parent-face ""]]
        print ""
    ]
]
; expect: 20x20 150x100 240.240.240
; expect: 8x8 true 8x34 true 8x62 true
; expect: 178x20 100x50 245.222.129
; expect: 0x0 true 0x26 true

; the requester is shown over the window, grabbed and closed, which cancels it; the
; picture is of the requester
example "requester" [
    do-face button-of shown "Ask" none
    pictured: ctx-requesters/engine/last-window
    print [greeting/text "|" pictured/text mold texts-of pictured]
]
; expect: Who are you? | Text ["Your name:" "OK" "Cancel"]

; Add puts a task at the end and empties the field; an empty field adds nothing; Remove
; takes the tasks picked away. The picture shows the list with a task picked.
example "todo" [
    print [shown-title mold tasks/texts]
    set-face entry "Water plants"
    do-face button-of shown "Add" none
    set-face entry "   "
    do-face entry none
    print [mold tasks/texts mold entry/text]
    set-face tasks ["Buy milk" "Water plants"]
    do-face button-of shown "Remove" none
    print [mold tasks/texts mold get-face tasks]
    set-face entry "Water plants"
    do-face entry none
    set-face tasks "Water plants"
    print [mold tasks/texts mold get-face tasks]
]
; expect: To do ["Buy milk" "Call Ann"]
; expect: ["Buy milk" "Call Ann" "Water plants"] ""
; expect: ["Call Ann"] []
; expect: ["Call Ann" "Water plants"] ["Water plants"]

; Sign up answers in red for each fault and in green for a good form; the picture shows
; the form after an address with no domain
example "signup" [
    print shown-title
    sign-up: does [do-face button-of shown "Sign up" none print [message/font/color message/text]]
    sign-up
    set-face name "Ann"
    set-face pro true
    foreach address ["ann@example.com" "a.b+c@mail.example.org" "ann@example" "@example.com" "ann@@example.com"
        "ann@example..com" "ann@example.com." "ann smith@example.com" ""
    ] [
        set-face mail address
        sign-up
    ]
    print [get-face basic get-face pro]
    set-face mail "ann@example"
    sign-up
]
; expect: Sign up
; expect: 255.0.0 Please give your name.
; expect: 0.128.0 Welcome, Ann (Pro)!
; expect: 0.128.0 Welcome, Ann (Pro)!
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: 255.0.0 That e-mail address looks wrong.
; expect: false true
; expect: 255.0.0 That e-mail address looks wrong.

if not tail? examples [fail join "examples of docs/gui.md with no checks here: " mold extract examples 2]
