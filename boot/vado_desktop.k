KELPO [
    title: "Vado Desktop"
]

; ---- Colours ----

black: 0.0.0 coal: 64.64.64 gray: 128.128.128 pewter: 170.170.170 silver: 192.192.192
snow: 240.240.240 white: 255.255.255 blue: 0.0.255 green: 0.255.0 cyan: 0.255.255
red: 255.0.0 yellow: 255.255.0 magenta: 255.0.255 navy: 0.0.128 leaf: 0.128.0
teal: 0.128.128 maroon: 128.0.0 olive: 128.128.0 purple: 128.0.128 orange: 255.150.10
oldrab: 72.72.16 brown: 139.69.19 coffee: 76.26.0 sienna: 160.82.45 crimson: 220.20.60
violet: 72.0.90 brick: 178.34.34 pink: 255.164.200 gold: 255.205.40 tan: 222.184.135
beige: 255.228.196 ivory: 255.255.240 linen: 250.240.230 khaki: 179.179.126
wheat: 245.222.129 aqua: 40.100.130 forest: 0.48.0 water: 80.108.142 papaya: 255.80.37
sky: 164.200.255 mint: 100.136.116 yello: 255.240.120 base-color: 200.200.200
kelpo-tan: 142.128.110 kelpo-blue: 38.58.108

; ---- Face helpers ----

parent-of: func [
    "Returns the face a face lies in, or none for a window face and a loose face."
    face [object!]
] [
    all [find first face 'parent-face object? face/parent-face not same? face/parent-face system/view/screen-face face/parent-face]
]

screen-offset?: func [
    "Returns the offset of a face from the top-left corner of the screen."
    face [object!]
    /local xy
] [
    xy: face/offset
    while [face: parent-of face] [xy: xy + face/offset + edge-size? face]
    xy
]

win-offset?: func [
    "Returns the offset of a face from the top-left corner of its window."
    face [object!]
    /local xy
] [
    xy: 0x0
    while [parent-of face] [xy: xy + face/offset face: face/parent-face if parent-of face [xy: xy + edge-size? face]]
    xy
]

span?: func [
    "Returns the offset and the size of the smallest box holding every face of a block."
    pane [block!]
    /local lo hi
] [
    foreach face pane [
        if object? face [
            lo: either lo [min lo face/offset] [face/offset]
            hi: either hi [max hi face/offset + face/size] [face/offset + face/size]
        ]
    ]
    either lo [reduce [lo hi - lo]] [reduce [0x0 0x0]]
]

confine: func [
    "Returns the offset moved the least so that a box of that size lies between origin and margin."
    offset [pair!] size [pair!] origin [pair!] margin [pair!]
] [
    offset: max offset origin
    offset: min offset margin - size
    max offset origin
]

inside?: func ["True when both coordinates of p1 are at most those of p2." p1 [pair!] p2 [pair!]] [
    not not all [p1/x <= p2/x p1/y <= p2/y]
]

outside?: func ["True when both coordinates of p1 are at least those of p2." p1 [pair!] p2 [pair!]] [
    not not all [p1/x >= p2/x p1/y >= p2/y]
]

within?: func [
    "True when a point lies inside the box at offset of that size."
    point [pair!] offset [pair!] size [pair!]
] [
    not not all [point/x >= offset/x point/y >= offset/y point/x < (offset/x + size/x) point/y < (offset/y + size/y)]
]

overlap?: func ["True when two faces share at least one pixel." f1 [object!] f2 [object!]] [
    not not all [
        f1/offset/x < (f2/offset/x + f2/size/x) f2/offset/x < (f1/offset/x + f1/size/x)
        f1/offset/y < (f2/offset/y + f2/size/y) f2/offset/y < (f1/offset/y + f1/size/y)
    ]
]

brightness?: func ["Returns the brightness of a colour, from 0 to 1." color [tuple!]] [
    (0.3 * color/1 + (0.59 * color/2) + (0.11 * color/3)) / 255
]

edge-size?: func ["Returns the width of a face's edge on one side (0x0 without an edge)." face [object!]] [
    either all [object? face/edge pair? face/edge/size] [face/edge/size] [0x0]
]

viewed?: func ["True when a window face is shown." face [object!]] [
    found? find system/view/screen-face/pane face
]

find-window: func [
    "Returns the window face that holds a face: a shown window holding it, else its outermost parent."
    face [object!]
] [
    foreach window system/view/screen-face/pane [if in-window? window face [return window]]
    while [parent-of face] [face: face/parent-face]
    face
]

in-window?: func [
    "True when a face lies in the pane tree of a window face."
    window [object!] face [object!]
    /local pane
] [
    if same? window face [return true]
    pane: get in window 'pane
    if object? pane [pane: reduce [pane]]
    if block? pane [foreach child pane [if all [object? child in-window? child face] [return true]]]
    false
]

insert-event-func: func [
    "Adds a function of face and event that every window made by layout calls on window events; it returns the event, or none to consume it."
    funct [function! block!]
] [
    if block? :funct [funct: func [face event] funct]
    insert system/view/event-funcs :funct
    :funct
]

remove-event-func: func ["Removes a function added by insert-event-func." funct [function!] /local here] [
    if here: find system/view/event-funcs :funct [remove here]
    :funct
]

center-face: func [
    "Centres a face over another face, by default over the screen; returns the face."
    face [object!]
    /with "Centre it over this face" outer [object!]
] [
    outer: any [outer system/view/screen-face]
    face/offset: max 0x0 (outer/size - face/size) / 2 + either same? outer system/view/screen-face [0x0] [outer/offset]
    face
]

inform: func [
    "Shows a window face as a pop-up in the middle of the screen and waits until it is hidden."
    face [object!]
    /offset "Puts it at this screen position" where [pair!]
    /title "Its title" text [string!]
] [
    either offset [face/offset: where] [center-face face]
    if title [face/text: text]
    show-popup face
    wait []
    face
]

focus: func [
    "Gives a face the keyboard focus and shows it."
    face [object!]
] [
    system/view/focal-face: face
    system/view/screen-face/focal-face: face
    set 'focal-face face
    show face
    face
]

unfocus: func ["Takes the keyboard focus from every face." /local old] [
    old: system/view/focal-face
    system/view/focal-face: none
    system/view/screen-face/focal-face: none
    set 'focal-face none
    ; Shown with nothing focal, the field that had the keys in its window lets them go.
    if object? :old [show old]
]

scroll-para: func [
    "Scrolls the text of a face by the position of a slider face (data from 0 to 1); returns the text face."
    tface [object!] sface [object!]
    /local hidden
] [
    if not object? tface/para [tface/para: make system/view/vld/para-proto []]
    tface/para: make tface/para []
    hidden: max 0x0 (size-text tface) - tface/size + 8x8
    tface/para/scroll: negate hidden * any [all [number? sface/data sface/data] 0]
    tface/para/origin: 2x2 + tface/para/scroll
    show tface
    tface
]

dump-face: func [
    "Prints a face and its pane tree: style, offset, size and text."
    face [object!]
    /local walk
] [
    walk: func [face indent /local pane] [
        print rejoin [
            indent either find first face 'style [any [face/style "face"]] ["face"] " " face/offset " " face/size
            either string? face/text [join " " mold face/text] [""]
        ]
        pane: all [find first face 'pane get in face 'pane]
        if object? pane [pane: reduce [pane]]
        if block? pane [foreach child pane [if object? child [walk child join indent "    "]]]
    ]
    walk face ""
    exit
]

dump-pane: func ["Prints each face of a face's pane." face [object!]] [
    if block? face/pane [foreach child face/pane [if object? child [dump-face child]]]
    exit
]

flag-face: func ["Sets a flag word in a face's flags." face [object!] 'flag [word!]] [
    face/flags: either block? face/flags [copy face/flags] [copy []]
    if not find face/flags flag [append face/flags flag]
    face
]

deflag-face: func ["Clears a flag word in a face's flags." face [object!] 'flag [word!]] [
    if block? face/flags [face/flags: exclude face/flags reduce [flag]]
    face
]

flag-face?: func ["True when a face's flags hold the word." face [object!] 'flag [word!]] [
    not not all [block? face/flags find face/flags flag]
]

text-input?: func ["True for a field or an area." face [object!]] [
    all [find first face 'style find [field area] face/style]
]

clear-fields: func [
    "Empties every field and area in the pane tree of a face."
    face [object!]
    /local pane
] [
    if text-input? face [face/text: copy "" show face]
    pane: all [find first face 'pane get in face 'pane]
    if object? pane [pane: reduce [pane]]
    if block? pane [foreach child pane [if object? child [clear-fields child]]]
    face
]

find-key-face: func [
    "Returns the first face in a face's pane tree whose keycode matches the key, or none."
    face [object!] keycode
    /local pane code found
] [
    if find first face 'keycode [
        code: face/keycode
        if any [code = keycode all [block? code find code keycode]] [return face]
    ]
    pane: all [find first face 'pane get in face 'pane]
    if object? pane [pane: reduce [pane]]
    if block? pane [foreach child pane [if all [object? child found: find-key-face child keycode] [return found]]]
    none
]

run-face-code: func ["Runs an action: a function with the face and value, or a block." face code value] [
    case [
        any-function? :code [code face value]
        block? :code [do code]
    ]
]

do-face: func ["Runs a face's action with the face and a value." face [object!] value] [
    if find first face 'action [run-face-code face get in face 'action :value]
]

do-face-alt: func ["Runs a face's alternate action with the face and a value." face [object!] value] [
    if find first face 'alt-action [run-face-code face get in face 'alt-action :value]
]

face-access: func ["Returns the object that reads and writes a face's value, or none." face] [all [find first face 'access object? face/access face/access]]

get-face: func [
    {Returns the value a face shows: a field's text, a check box's state, a slider's
    position, a list's chosen items; the text of a face not made by layout.}
    face [object!]
    /local access
] [
    either access: face-access face [access/get-face* face] [face/text]
]

set-face: func [
    "Sets the value a face shows and shows it; returns the face."
    face [object!] value
    /no-show "Does not show the face"
    /local access
] [
    either access: face-access face [access/set-face* face :value] [face/text: :value]
    if not no-show [show face]
    face
]

clear-face: func [
    "Empties the value of a face and shows it; returns the face."
    face [object!]
    /no-show "Does not show the face"
    /local access
] [
    either access: face-access face [access/clear-face* face] [face/text: copy ""]
    if not no-show [show face]
    face
]

reset-face: func [
    "Sets a face back to its first value and shows it; returns the face."
    face [object!]
    /no-show "Does not show the face"
    /local access
] [
    either access: face-access face [access/reset-face* face] [face/text: copy ""]
    if not no-show [show face]
    face
]

scroll-face: func [
    "Scrolls the contents of a face by an offset: its single pane, or its text; returns the face."
    face [object!] offset [pair!]
    /no-show "Does not show the face"
] [
    either object? face/pane [
        face/pane/offset: negate offset
    ] [
        if not object? face/para [face/para: system/view/vld/para-proto]
        face/para: make face/para [scroll: negate offset]
        face/para/origin: 2x2 + face/para/scroll
    ]
    if not no-show [show face]
    face
]

resize-face: func [
    "Gives a face a new size, redraws what depends on it and shows it; returns the face."
    face [object!] size [pair!]
    /no-show "Does not show the face"
] [
    face/size: size
    if all [find first face 'update any-function? get in face 'update] [face/update face]
    if not no-show [show face]
    face
]

load-image: func [
    "Loads an image from a file or URL, once: later calls answer the same image."
    source [file! url! image!]
    /clear "Empties the cache first"
    /update "Loads it again"
    /local cache image
] [
    cache: system/view/vld/image-cache
    if clear [system/view/vld/image-cache: cache: copy []]
    if image? source [return source]
    if all [not update image: select cache source] [return image]
    image: load source
    if not image? image [do make error! join "load-image: not an image: " mold source]
    either update [change next find cache source image] [append cache reduce [source image]]
    image
]

face-sub-object: func ["Gives a face a font, para or edge of its own, changed by a block." face word proto block] [
    set in face word make any [get in face word proto] block
]

set-font: func ["Sets a field of a face's font (the face gets a font of its own)." face [object!] 'word [word!] value] [
    face-sub-object face 'font system/view/vld/font-proto reduce [to-set-word word :value]
    face
]

set-para: func ["Sets a field of a face's para (the face gets a para of its own)." face [object!] 'word [word!] value] [
    face-sub-object face 'para system/view/vld/para-proto reduce [to-set-word word :value]
    face
]

set-edge: func ["Sets a field of a face's edge (the face gets an edge of its own)." face [object!] 'word [word!] value] [
    face-sub-object face 'edge system/view/vld/edge-proto reduce [to-set-word word :value]
    face
]

scroll-drag: func [
    "Moves a slider by its step (by a page with /page), forward or with /back backward, and runs its action."
    face [object!]
    /back "Moves toward 0" /page "Moves by a page"
    /local step
] [
    step: either page [any [face/page 0.1]] [any [face/step 0.05]]
    if back [step: negate step]
    set-face face (any [face/data 0]) + step
    do-face face face/data
    face
]

ctx-text: make object! [
    ; The feel of editable text: the window edits such faces itself, so the feel has no
    ; function of its own; a face with any other feel is drawn, not edited.
    edit: make system/standard/feel []
    swipe: make system/standard/feel []
    next-field: func ["Returns the field after a face in its pane, or none." face [object!] /local pane here] [
        all [
            object? face/parent-face block? pane: face/parent-face/pane here: find pane face
            foreach child next here [if all [object? child text-input? child] [return child]]
        ]
        none
    ]
    back-field: func ["Returns the field before a face in its pane, or none." face [object!] /local pane here found] [
        all [
            object? face/parent-face block? pane: face/parent-face/pane here: find pane face
            foreach child copy/part pane here [if all [object? child text-input? child] [found: child]]
        ]
        found
    ]
    unlight-text: does [none]
]

system/view: make system/view [vld: none event-funcs: copy []]

; ---- The layout dialect ----
; The engine is defined at start-up; the master style sheet is built by the first layout,
; stylize, get-style or make-face, since most runs never lay out a window.

system/view/vld: make object! [
    image-cache: copy []
    master: none ; the master style sheet: [word face ...], built by master-styles
    font-proto: make object! [
        name: "Arial" size: 12 style: none color: 0.0.0 align: 'left valign: 'top
        offset: 0x0 space: 0x0 shadow: none
    ]
    para-proto: make object! [origin: 2x2 margin: 2x2 indent: 0x0 tabs: 40 wrap?: false scroll: 0x0]
    edge-proto: make object! [color: 110.120.130 image: none effect: none size: 2x2]
    ; The engine and the master styles are kept as text and loaded by the first layout:
    ; most runs never lay out a window, and text costs start-up nothing to carry.
    engine: none ; the layout engine, made from engine-source by prepare
    engine-source: none
    master-source: none ; the text that makes the master styles
    prepare: does [any [engine engine: make object! bind load engine-source self]]
    ; Runs code with the engine made and the caller's hooks set.
    run: func [hooks [block!] code [block!]] [prepare engine/with-caller hooks code]
    ; Functions made here belong to the caller of the mezzanine that calls this one (a
    ; library function), so a layout's actions, names and code meet the words of that
    ; caller, never the engine's own. In order, they make an action of a block, set a
    ; name, run a block, and answer a word's value in a block (none when it has none).
    caller-hooks: does [
        reduce [
            func [~body [block!]] [func [face value] ~body]
            func [~name ~value] [set ~name :~value]
            func [[throw] ~code [block!]] [do ~code]
            func [~word] [either value? ~word [reduce [get ~word]] [none]]
        ]
    ]
]

system/view/vld/engine-source: {

    ; Every face layout makes has these words beside the standard face's.
    vld-face: make face [
        style: none parent-face: none keycode: none visible?: true access: none update: none
        init: none colors: none texts: none picked: none sn: 0 step: none page: none rows-from: none
        related: none dragging: false place: 'flow sizing: none
    ]

    ; The caller's hooks (see caller-hooks), set for the run of one mezzanine.
    make-action: set-name: run-code: word-value: none
    with-caller: func [hooks [block!] code [block!] /local saved result] [
        saved: reduce [:make-action :set-name :run-code :word-value]
        set [make-action set-name run-code word-value] hooks
        ; The hooks go back even when the code fails, as a do block may catch the error.
        result: try code
        set [make-action set-name run-code word-value] saved
        either error? :result [do :result] [:result]
    ]

    keywords: [
        across below return pad space origin at indent guide tab tabs style do size
    ]
    facet-words: [
        font-size font-name bold italic underline left center right top middle bottom wrap
        edge font para effect feel rate data with hide of as-is keycode
    ]

    master-styles: does [any [master master: build-master]]
    build-master: has [sheet] [
        sheet: get in do bind bind load master-source system/view/vld self 'sheet
        foreach [name proto] sheet [proto/style: name]
        sheet
    ]

    style-names: func [sheet /local names] [
        names: copy []
        foreach [name proto] sheet [append names name]
        names
    ]

    ; The items quoted from a layout that spans lines are put on one line, as the first
    ; line of an error is all a script error shows.
    fail: func [message item] [
        do make error! rejoin [
            "layout: " message ": " trim/lines mold/only either block? item [copy/part item 4] [item]
        ]
    ]

    new-face: func [proto] [
        proto: make proto []
        proto/pane: either block? proto/pane [copy proto/pane] [proto/pane]
        foreach word [text texts picked flags colors data] [
            if series? get in proto word [set in proto word copy get in proto word]
        ]
        proto
    ]

    own: func [face word proto block] [set in face word make any [get in face word proto] block]

    ; Reads the facets after a style from [spec] into [face]; answers the spec after them
    ; and the face, which `with` may have replaced by an extended one.
    apply-facets: func [face spec styles /local item counts] [
        counts: make object! [blocks: 0 texts-given: false colors-given: false]
        while [not tail? spec] [
            item: first spec
            if set-word? :item [break]
            ; After a face, size is the keyword only before a pair: alone it is a word
            ; whose value is a facet, as it was before it was a keyword.
            if all [word? :item any [find styles item all [find keywords item any [item <> 'size pair? pick spec 2]]]] [break]
            case [
                :item = 'with [
                    if any [tail? next spec not block? second spec] [fail "with takes a block" spec]
                    face: make face second spec
                    spec: skip spec 2
                ]
                all [word? :item find facet-words item] [spec: apply-keyword face item next spec]
                true [
                    if word? :item [
                        if none? item: word-value item [fail "unknown word" spec]
                        item: first item
                    ]
                    apply-value face :item spec counts
                    spec: next spec
                ]
            ]
        ]
        if face/colors [
            face/color: first face/colors
            face/colors: copy face/colors
        ]
        reduce [spec face]
    ]

    ; One facet given by its value: a text, a size, a colour, an action, an image...
    apply-value: func [face item spec counts] [
        if any [path? :item paren? :item] [item: run-code either paren? :item [to-block :item] [reduce [:item]]]
        if get-word? :item [
            if none? item: word-value to-word :item [fail "unknown word" spec]
            item: first item
        ]
        switch/default type?/word :item [
            string! [
                either face/texts [
                    if not counts/texts-given [clear face/texts counts/texts-given: true]
                    append face/texts item
                    if all [face/style = 'choice empty? face/text] [face/text: copy item]
                ] [face/text: copy item]
            ]
            pair! [face/size: item face/sizing: 'given]
            tuple! [
                either counts/colors-given [append face/colors item] [face/colors: reduce [item]]
                counts/colors-given: true
            ]
            block! [
                counts/blocks: counts/blocks + 1
                either all [counts/blocks = 1 face/style = 'panel] [face/pane: item] [
                    if counts/blocks > (either face/style = 'panel [3] [2]) [fail "too many blocks" spec]
                    set in face pick [action alt-action] counts/blocks - (either face/style = 'panel [1] [0])
                        make-action item
                ]
            ]
            image! [face/image: item]
            file! url! [face/image: load-image item]
            integer! decimal! logic! [face/data: item]
            char! [face/keycode: item]
            function! [face/action: :item]
            none! []
        ] [fail "cannot use" spec]
    ]

    ; One keyword facet and its argument; answers the spec after them.
    apply-keyword: func [face word spec /local arg take value] [
        take: [
            if tail? spec [fail "missing value for" word]
            arg: first spec
            if all [word? :arg not find [left center right top middle bottom] arg value: word-value arg] [arg: first value]
            spec: next spec
            :arg
        ]
        ; A keyword whose value must be of some types is checked before it is used.
        if select keyword-types word [
            do take
            spec: back spec
            if not find select keyword-types word type?/word :arg [
                fail rejoin [mold word " takes " mold select keyword-types word ", not"] :arg
            ]
        ]
        switch word [
            font-size [do take own face 'font font-proto [size: arg]]
            font-name [do take own face 'font font-proto [name: arg]]
            bold italic underline [own face 'font font-proto [style: word]]
            left center right [own face 'font font-proto [align: word]]
            top middle bottom [own face 'font font-proto [valign: word]]
            wrap [own face 'para para-proto [wrap?: true]]
            as-is []
            edge [do take own face 'edge edge-proto arg]
            font [do take own face 'font font-proto arg]
            para [do take own face 'para para-proto arg]
            effect [do take face/effect: arg]
            feel [do take face/feel: make any [face/feel system/standard/feel] arg]
            rate [do take face/rate: arg]
            data [
                do take
                if all [face/texts not block? :arg] [fail "data of a list takes a block, not" :arg]
                face/data: either block? :arg [copy arg] [:arg]
                if face/texts [face/texts: face/rows-from: face/data]
            ]
            hide [face/visible?: false]
            of [do take face/related: arg]
            keycode [do take face/keycode: arg]
        ]
        spec
    ]

    keyword-types: [
        font-size [integer!] font-name [string!] edge [block!] font [block!] para [block!]
        effect [block! none!] feel [block!] rate [integer! decimal! time! none!]
    ]

    ; A face's size from its text, when no size was given.
    fit-size: func [face /local text-size] [
        if face/sizing = 'given [exit]
        text-size: size-text face
        if object? face/para [text-size: text-size + face/para/origin + face/para/margin]
        switch face/sizing [
            text [face/size: max text-size 8x8]
            width [face/size/x: max face/size/x text-size/x + 16]
            check [face/size: max 20x20 text-size]
        ]
    ]

    finish-face: func [face styles] [
        fit-size face
        if all [face/style = 'panel block? face/pane] [
            face/pane: layout-faces face/pane styles 0x0 all [face/sizing = 'given face/size] false face
        ]
        if any-function? get in face 'init [face/init face]
        if any-function? get in face 'update [face/update face]
        face
    ]

    next-tab: func [pos tab-stops origin-at] [
        either block? tab-stops [
            foreach stop tab-stops [if stop > pos [return stop]]
            pos
        ] [
            origin-at + (tab-stops * (1 + to-integer (pos - origin-at) / tab-stops))
        ]
    ]

    ; Lays the faces of [spec] out; answers the block of faces and sets holder/size.
    layout-faces: func [
        spec styles origin-at fixed-size keep-size holder
        /local faces where across? guide far extent space-at tab-stops item face name
        backs proto new-style step margin
    ] [
        faces: copy []
        backs: copy []
        margin: where: guide: origin-at
        across?: false
        far: 0
        extent: origin-at
        space-at: 8x8
        tab-stops: 100
        step: func [n] [either across? [where/x: where/x + n] [where/y: where/y + n]]
        while [not tail? spec] [
            item: first spec
            name: none
            if set-word? :item [
                name: item
                spec: next spec
                if tail? spec [fail "a name with no face after it" item]
                item: first spec
            ]
            either all [word? :item find keywords item not name] [
                spec: next spec
                switch item [
                    across [across?: true far: where/y]
                    below [across?: false far: where/x]
                    return [
                        either across? [
                            where: as-pair guide/x (max far where/y) + space-at/y
                        ] [
                            where: as-pair (max far where/x) + space-at/x guide/y
                        ]
                        far: either across? [where/y] [where/x]
                    ]
                    pad [
                        if tail? spec [fail "missing value for" item]
                        item: first spec spec: next spec
                        if word? item [
                            if none? item: word-value item [fail "unknown word" back spec]
                            item: first item
                        ]
                        case [
                            pair? item [where: where + item]
                            integer? item [step item]
                            true [fail "pad takes an integer or a pair, not" item]
                        ]
                    ]
                    space [
                        if tail? spec [fail "missing value for" item]
                        item: first spec spec: next spec
                        case [
                            pair? item [space-at: item]
                            integer? item [space-at: as-pair item item]
                            true [fail "space takes an integer or a pair, not" item]
                        ]
                    ]
                    origin [
                        if tail? spec [fail "missing value for" item]
                        item: first spec spec: next spec
                        if integer? item [item: as-pair item item]
                        if not pair? item [fail "origin takes a pair, not" item]
                        origin-at: where: guide: item
                        far: either across? [where/y] [where/x]
                    ]
                    ; The size of the window (or panel) the faces go in, as layout/size gives.
                    size [
                        if any [tail? spec not pair? first spec] [fail "size takes a pair" spec]
                        fixed-size: first spec spec: next spec
                    ]
                    at [
                        if any [tail? spec not pair? first spec] [fail "at takes a pair" spec]
                        where: first spec spec: next spec
                    ]
                    indent [
                        if any [tail? spec not integer? first spec] [fail "indent takes an integer" spec]
                        where/x: where/x + first spec spec: next spec
                    ]
                    guide [
                        either all [not tail? spec pair? first spec] [
                            guide: where: first spec spec: next spec
                        ] [guide: where]
                        far: either across? [where/y] [where/x]
                    ]
                    tab [
                        either across? [
                            where/x: next-tab where/x either pair? tab-stops [tab-stops/x] [tab-stops] origin-at/x
                        ] [
                            where/y: next-tab where/y either pair? tab-stops [tab-stops/y] [tab-stops] origin-at/y
                        ]
                    ]
                    tabs [
                        if tail? spec [fail "missing value for" item]
                        tab-stops: first spec spec: next spec
                        if not find [integer! pair! block!] type?/word tab-stops [fail "tabs takes an integer, a pair or a block, not" tab-stops]
                    ]
                    style [
                        if any [tail? spec not word? first spec] [fail "style needs a new name" spec]
                        new-style: first spec
                        spec: next spec
                        if any [tail? spec not word? first spec not proto: select styles first spec] [
                            fail "style needs a known style after its name" back spec
                        ]
                        ; The facets end where the new name is first used.
                        set [spec proto] apply-facets new-face proto next spec
                            head insert copy styles reduce [new-style proto]
                        styles: head insert styles reduce [new-style proto]
                    ]
                    do [
                        if any [tail? spec not block? first spec] [fail "do takes a block" spec]
                        run-code first spec
                        spec: next spec
                    ]
                ]
            ] [
                if not word? :item [fail "expected a style, not" spec]
                if not proto: select styles item [fail "unknown style" spec]
                face: new-face proto
                face/style: any [face/style item]
                set [spec face] apply-facets face next spec styles
                face: finish-face face styles
                face/parent-face: holder
                if name [set-name name face]
                switch/default face/place [
                    backdrop [append backs face]
                    key [append faces face]
                ] [
                    face/offset: where
                    append faces face
                    extent: max extent face/offset + face/size
                    either across? [
                        where/x: where/x + face/size/x + space-at/x
                        far: max far face/offset/y + face/size/y
                    ] [
                        where/y: where/y + face/size/y + space-at/y
                        far: max far face/offset/x + face/size/x
                    ]
                ]
            ]
        ]
        if not keep-size [holder/size: extent + margin]
        if fixed-size [holder/size: fixed-size]
        foreach back-face backs [
            back-face/offset: 0x0
            back-face/size: holder/size
            if any-function? get in back-face 'update [back-face/update back-face]
            ; Faces of a window with no colour show the window's background, not the
            ; backdrop beside them: the window takes the backdrop's colour and gradient.
            if holder/style = 'window [
                if back-face/color [holder/color: back-face/color]
                if all [block? back-face/effect find back-face/effect 'gradient] [holder/effect: back-face/effect]
            ]
        ]
        head insert faces backs
    ]

    window-feel: make system/standard/feel [
        detect: func [face event] [
            foreach funct system/view/event-funcs [
                if none? event: funct face event [return none]
            ]
            event
        ]
    ]

    layout: func [
        spec [block!] styles [block! none!] origin-at [pair! none!] size-at [pair! none!]
        offset-at [pair! none!] parent [object! none!]
        /local window
    ] [
        window: either parent [parent] [
            make vld-face [
                style: 'window color: base-color text: copy "" offset: 60x60
                feel: window-feel font: font-proto para: para-proto
            ]
        ]
        if offset-at [window/offset: offset-at]
        window/pane: layout-faces spec copy any [styles master-styles] any [origin-at 20x20]
            size-at false window
        window
    ]

    choose: func [choices function xy /local window picked spec] [
        spec: copy [space 0x0 below]
        foreach choice choices [append spec compose [choice-row (form choice)]]
        window: layout spec none 0x0 none any [xy 100x100] none
        window/text: copy "Choose"
        foreach row window/pane [
            row/action: func [face value] [picked: face hide-popup]
        ]
        show-popup window
        wait []
        if picked [function picked none]
        picked
    ]

    set-style: func [name facets /local proto sheet here] [
        sheet: master-styles
        either object? facets [proto: facets] [
            if not proto: select sheet name [do make error! join "set-style: unknown style: " name]
            proto: second apply-facets new-face proto facets sheet
        ]
        either here: find/skip sheet name 2 [change next here proto] [append sheet reduce [name proto]]
        proto
    ]

    stylize: func [spec [block!] sheet [block!] /local name base proto here] [
        sheet: copy sheet
        while [not tail? spec] [
            if not set-word? first spec [fail "stylize expects a new name: followed by a style" spec]
            name: to-word first spec
            spec: next spec
            if any [tail? spec not word? first spec not base: select sheet first spec] [
                fail "unknown style" spec
            ]
            set [spec proto] apply-facets new-face base next spec sheet
            either here: find/skip sheet name 2 [change next here proto] [append sheet reduce [name proto]]
        ]
        sheet
    ]
}

layout: func [
    "Lays out a window from a block of styles, facets and positioning words; answers the window face."
    spec [block!] "The layout: styles with their facets, and words that place them"
    /styles "Takes the styles from a style sheet made by stylize" sheet [block!]
    /origin "Where the first face goes (20x20 by default)" pos [pair!]
    /size "The window's size, instead of one that fits the faces" sz [pair!]
    /offset "Where the window goes on the screen" xy [pair!]
    /parent "Lays the faces into this face instead of a new window face" pface [object!]
    /tight "Starts at 0x0"
] [
    if tight [pos: any [pos 0x0]]
    system/view/vld/run system/view/vld/caller-hooks [
        system/view/vld/engine/layout spec all [styles sheet] pos all [size sz] all [offset xy] all [parent pface]
    ]
]

stylize: func [
    "Makes a style sheet from the master styles and new ones: [name: base facets ...]."
    spec [block!]
    /master "Adds the styles to the master sheet itself"
    /styles "Starts from this sheet rather than the master" sheet [block!]
    /local result
] [
    result: system/view/vld/run system/view/vld/caller-hooks [
        system/view/vld/engine/stylize spec any [sheet system/view/vld/engine/master-styles]
    ]
    if master [system/view/vld/master: result]
    result
]

get-style: func [
    "Returns the prototype face of a style, or none."
    name [word!]
    /styles "Looks in this sheet" sheet [block!]
] [
    system/view/vld/prepare
    select any [sheet system/view/vld/engine/master-styles] name
]

set-style: func [
    "Changes a master style by facets, or makes a new one from a face."
    name [word!] facets [block! object!]
] [
    system/view/vld/run system/view/vld/caller-hooks [
        system/view/vld/engine/set-style name facets
    ]
]

make-face: func [
    "Makes a face of a style, sized and placed as for layout."
    style [word! object!]
    /styles "Looks the style up in this sheet" sheet [block!]
    /spec "Facets for it" facets [block!]
    /offset "Its offset" xy [pair!]
    /size "Its size" sz [pair!]
    /local vld proto face
] [
    vld: system/view/vld/prepare
    proto: either object? style [style] [
        any [select any [sheet vld/master-styles] style do make error! join "make-face: unknown style: " style]
    ]
    face: vld/new-face proto
    if word? style [face/style: any [face/style style]]
    vld/with-caller system/view/vld/caller-hooks [
        if facets [face: second vld/apply-facets face facets any [sheet vld/master-styles]]
        if size [face/size: sz face/sizing: 'given]
        vld/finish-face face any [sheet vld/master-styles]
    ]
    if offset [face/offset: xy]
    face
]

blank-face: make face [
    edge: font: para: feel: image: effect: none
    color: none
    text: none
    size: 100x100
]

choose: func [
    "Shows a pop-up list of choices; when one is picked the function gets the choice's face and the parent face."
    choices [block!] "Strings"
    function [any-function!] "Called with the face picked and the parent face"
    /offset "Where the list goes on the screen" xy [pair!]
] [
    system/view/vld/run system/view/vld/caller-hooks [
        system/view/vld/engine/choose choices :function xy
    ]
]

; The master styles, built on first use (see master-styles).
system/view/vld/master-source: {make object! [
    text-font: make font-proto []
    bold-font: make font-proto [style: 'bold]
    white-font: make font-proto [color: 255.255.255]
    button-font: make font-proto [style: 'bold color: 255.255.255 align: 'center valign: 'middle]
    centre-font: make font-proto [align: 'center valign: 'middle]
    text-para: make para-proto []
    area-para: make para-proto [wrap?: true]
    thin-edge: make edge-proto [size: 1x1]
    button-edge: make edge-proto [color: 64.64.64]
    line-height: 16

    text-access: make object! [
        get-face*: func [face] [face/text]
        set-face*: func [face value] [face/text: either string? :value [copy value] [form :value]]
        clear-face*: func [face] [face/text: copy ""]
        reset-face*: func [face] [face/text: copy ""]
    ]
    state-access: make object! [
        get-face*: func [face] [true = face/data]
        set-face*: func [face value] [
            face/data: not not all [:value not equal? :value false]
            if all [face/data face/style = 'radio] [clear-radio-group face]
            face/update face
        ]
        clear-face*: func [face] [face/data: false face/update face]
        reset-face*: func [face] [face/data: false face/update face]
    ]
    clear-radio-group: func [face] [
        if all [object? face/parent-face block? face/parent-face/pane] [
            foreach other face/parent-face/pane [
                if all [
                    object? other not same? other face find first other 'style other/style = 'radio
                    equal? other/related face/related
                ] [other/data: false other/update other show other]
            ]
        ]
    ]
    number-access: make object! [
        get-face*: func [face] [face/data]
        set-face*: func [face value] [
            if not number? :value [do make error! join "set-face: a number from 0 to 1, not " mold :value]
            face/data: max 0.0 min 1.0 to decimal! value
            face/update face
        ]
        clear-face*: func [face] [face/data: 0.0 face/update face]
        reset-face*: func [face] [face/data: 0.0 face/update face]
    ]
    list-access: make object! [
        get-face*: func [face] [copy face/picked]
        set-face*: func [face value] [
            face/picked: copy []
            foreach item either block? :value [value] [reduce [:value]] [
                if integer? item [item: pick face/texts item]
                if find face/texts item [append face/picked item]
            ]
            face/update face
        ]
        clear-face*: func [face] [clear face/picked face/update face]
        reset-face*: func [face] [clear face/picked face/sn: 0 face/update face]
    ]
    choice-access: make object! [
        get-face*: func [face] [face/text]
        set-face*: func [face value] [
            if integer? :value [value: pick face/texts value]
            if not find face/texts value [do make error! join "set-face: not one of the choices: " mold :value]
            face/text: copy value
        ]
        clear-face*: func [face] [face/text: copy any [first face/texts ""]]
        reset-face*: func [face] [face/text: copy any [first face/texts ""]]
    ]
    image-access: make object! [
        get-face*: func [face] [face/image]
        set-face*: func [face value] [face/image: either image? :value [value] [load-image value]]
        clear-face*: func [face] [face/image: none]
        reset-face*: func [face] [face/image: none]
    ]
    data-access: make object! [
        get-face*: func [face] [face/data]
        set-face*: func [face value] [face/data: :value]
        clear-face*: func [face] [face/data: none]
        reset-face*: func [face] [face/data: none]
    ]

    ; Sliders and progress bars draw themselves from data, between 0 and 1.
    knob-box: func [face /local across? length knob at] [
        across?: face/size/x >= face/size/y
        length: either across? [face/size/x] [face/size/y]
        knob: max 12 length / 8
        at: to-integer (length - knob - 4) * any [face/data 0]
        either across? [
            reduce [as-pair at + 2 2 as-pair at + knob + 1 face/size/y - 3]
        ] [
            reduce [as-pair 2 at + 2 as-pair face/size/x - 3 at + knob + 1]
        ]
    ]
    slider-update: func [face /local box] [
        box: knob-box face
        face/effect: compose/deep [
            draw [pen (64.64.64) fill-pen (any [pick face/colors 2 160.170.190]) box (box/1) (box/2)]
        ]
    ]
    ; Sliders and progress bars draw the data they hold whenever they are drawn, so a
    ; value set straight into data shows at the next show, as one given by set-face does.
    number-feel: make system/standard/feel [
        redraw: func [face action position] [if action = 'draw [face/update face]]
    ]
    slider-feel: make number-feel [
        engage: func [face action event] [
            switch action [
                down [face/dragging: true slide face event/offset]
                over [if face/dragging [slide face event/offset]]
                away [if face/dragging [slide face event/offset]]
                up [face/dragging: false]
            ]
        ]
        slide: func [face xy /local across? length knob value] [
            across?: face/size/x >= face/size/y
            length: either across? [face/size/x] [face/size/y]
            knob: max 12 length / 8
            value: ((either across? [xy/x] [xy/y]) - 2 - (knob / 2)) / max 1 (length - knob - 4)
            value: max 0.0 min 1.0 to decimal! value
            if value <> face/data [
                face/data: value
                face/update face
                show face
                do-face face value
            ]
        ]
    ]
    progress-update: func [face /local width] [
        width: to-integer (face/size/x - 4) * any [face/data 0]
        face/effect: either width > 0 [
            compose/deep [
                draw [pen none fill-pen (any [pick face/colors 2 water]) box 2x2 (as-pair width + 1 face/size/y - 3)]
            ]
        ] [none]
    ]

    ; A text list shows rows of its texts from sn on; a click picks one, with Control
    ; adds it to the picked ones; the bar on the right pages up and down. A block in
    ; data is the texts, so rows added to it or a new block show at the next show.
    list-update: func [face /local rows count index text] [
        take-rows face
        if not block? face/pane [face/pane: copy []]
        count: max 1 to-integer (face/size/y - 4) / line-height
        if count <> ((length? face/pane) - 1) [
            clear face/pane
            repeat row count [
                append face/pane make vld-face [
                    style: 'list-row parent-face: face feel: row-feel color: none
                    offset: as-pair 2 2 + (row - 1 * line-height)
                    size: as-pair face/size/x - 22 line-height
                    font: text-font para: text-para text: copy ""
                ]
            ]
            append face/pane make vld-face [
                style: 'list-bar parent-face: face feel: row-feel color: 192.192.192
                offset: as-pair face/size/x - 18 2 size: as-pair 16 face/size/y - 4
                edge: thin-edge
            ]
        ]
        face/sn: max 0 min face/sn (length? face/texts) - count
        repeat row count [
            index: face/sn + row
            text: any [pick face/texts index ""]
            rows: pick face/pane row
            rows/text: form text
            either all [index <= length? face/texts find face/picked text] [
                rows/color: any [pick face/colors 2 water]
                rows/font: white-font
            ] [
                rows/color: none
                rows/font: text-font
            ]
        ]
        rows: last face/pane
        rows/effect: either (length? face/texts) > count [
            compose/deep [draw [
                pen none fill-pen (128.128.128)
                box (as-pair 2 2 + to-integer face/sn * (rows/size/y - 4) / length? face/texts)
                (as-pair 13 1 + to-integer (face/sn + count) * (rows/size/y - 4) / length? face/texts)
            ]]
        ] [none]
    ]
    row-feel: make system/standard/feel [
        engage: func [face action event] [
            event/offset: event/offset + face/offset
            face/parent-face/feel/engage face/parent-face action event
        ]
    ]
    ; A double click on a row, or Enter on the list, opens the row: the list's alt-action
    ; runs, as a file list opens the file picked, or its action when it has none.
    list-open: func [face text /local code] [
        code: all [in face 'alt-action get in face 'alt-action]
        either any [block? :code any-function? :code] [do-face-alt face text] [do-face face text]
    ]
    ; With the focus, Up and Down move the pick a row, keeping it in view, as a click
    ; picks it; Enter opens the row picked last.
    list-key: func [face key count /local index text] [
        if empty? face/texts [exit]
        if key = #"^M" [
            if not empty? face/picked [list-open face last face/picked]
            exit
        ]
        if not find [up down] key [exit]
        index: any [all [not empty? face/picked index? find face/texts last face/picked] 0]
        index: either key = 'up [max 1 index - 1] [min length? face/texts index + 1]
        text: pick face/texts index
        face/picked: reduce [text]
        face/sn: min index - 1 max face/sn index - count
        face/update face
        show face
        do-face face text
    ]
    ; A new block in data becomes the rows (rows appended to it are there already, as
    ; texts is that block); picked rows that are gone are no longer picked.
    take-rows: func [face] [
        if all [block? face/data not same? face/data face/rows-from] [face/texts: face/rows-from: face/data]
        remove-each text face/picked [not find face/texts text]
    ]
    list-feel: make system/standard/feel [
        ; Rows follow the texts (and a block in data) whenever the list is drawn.
        redraw: func [face action position] [if action = 'draw [face/update face]]
        engage: func [face action event /local xy count index text double?] [
            if not find [down key] action [exit]
            take-rows face
            count: max 1 to-integer (face/size/y - 4) / line-height
            if action = 'key [list-key face event/key count exit]
            ; A click gives the list the keys.
            if not same? face system/view/focal-face [focus face]
            xy: event/offset
            if xy/x >= (face/size/x - 18) [
                face/sn: either xy/y < (face/size/y / 2) [face/sn - count] [face/sn + count]
                face/update face
                show face
                exit
            ]
            index: face/sn + 1 + to-integer (xy/y - 2) / line-height
            if any [index < 1 index > length? face/texts index - face/sn > count] [exit]
            text: pick face/texts index
            ; The second click of a double click leaves its row picked, with Control too.
            double?: all [in event 'double-click true = get in event 'double-click]
            case [
                not event/control [face/picked: reduce [text]]
                find face/picked text [if not double? [remove find face/picked text]]
                true [append face/picked text]
            ]
            face/update face
            show face
            either double? [list-open face text] [do-face face text]
        ]
    ]
    choice-update: func [face] [
        if all [empty? face/text not empty? face/texts] [face/text: form first face/texts]
        face/effect: compose/deep [draw [
            pen none fill-pen (face/font/color)
            polygon (as-pair face/size/x - 16 face/size/y / 2 - 3) (as-pair face/size/x - 6 face/size/y / 2 - 3)
            (as-pair face/size/x - 11 face/size/y / 2 + 3)
        ]]
    ]
    ; A release is a click only over the face pressed: a drag that ends off it is none.
    ; Code that calls engage with no event clicks.
    clicked?: func [face action event] [
        all [action = 'up any [not object? event within? event/offset 0x0 face/size]]
    ]
    choice-feel: make system/standard/feel [
        engage: func [face action event] [
            if clicked? face action event [
                choose face/texts func [picked parent] [
                    face/text: copy picked/text
                    show face
                    do-face face face/text
                ] (screen-offset? face) + as-pair 0 face/size/y
            ]
        ]
    ]
    ; Inside a panel, check boxes and radio buttons are drawn faces rather than controls
    ; of the window: they draw their box and answer clicks themselves. The box sits where
    ; a control's does, with the same gap before the text.
    mark-update: func [face /local y mark] [
        y: face/size/y / 2
        mark: either face/style = 'radio [
            compose [
                pen (64.64.64) fill-pen (255.255.255) circle (as-pair 7 y) 6
                (either true = face/data [compose [fill-pen (0.0.0) circle (as-pair 7 y) 3]] [[]])
            ]
        ] [
            compose [
                pen (64.64.64) fill-pen (255.255.255) box (as-pair 1 y - 6) (as-pair 13 y + 6)
                (either true = face/data [compose [line (as-pair 3 y) (as-pair 6 y + 3) (as-pair 11 y - 4)]] [[]])
            ]
        ]
        face/effect: compose/deep [draw [(mark)]]
    ]
    mark-feel: make system/standard/feel [
        engage: func [face action event] [
            if clicked? face action event [
                set-face face either face/style = 'radio [true] [not true = face/data]
                do-face face face/data
            ]
        ]
    ]
    image-init: func [face] [
        if all [image? face/image face/sizing <> 'given] [face/size: face/image/size]
    ]

    base: make vld-face [
        color: none font: text-font para: text-para edge: none feel: system/standard/feel
        access: data-access
    ]
    text-base: make base [sizing: 'text access: text-access]
    mark: make base [
        size: 20x20 sizing: 'check data: false access: state-access feel: mark-feel
        para: make para-proto [origin: 18x2] update: :mark-update
    ]
    sheet: reduce [
        'face make base [size: 100x100]
        'blank-face make base [size: 100x100 font: para: none]
        'text make text-base []
        'label make text-base [font: make bold-font [valign: 'middle]]
        'title make text-base [font: make bold-font [size: 24]]
        'h1 make text-base [font: make bold-font [size: 24]]
        'h2 make text-base [font: make bold-font [size: 18]]
        'h3 make text-base [font: make bold-font [size: 14]]
        'button make base [
            size: 100x24 sizing: 'width color: 44.80.132 font: button-font edge: button-edge
        ]
        'toggle make mark [size: 100x24]
        'check make mark []
        'radio make mark []
        'field make base [
            size: 200x24 color: 255.255.255 edge: make edge-proto [] feel: ctx-text/edit
            access: text-access text: ""
        ]
        'area make base [
            size: 400x150 color: 255.255.255 edge: make edge-proto [] feel: ctx-text/edit
            para: area-para access: text-access text: ""
        ]
        'info make base [
            size: 200x24 color: 240.240.240 edge: make edge-proto [] access: text-access text: ""
        ]
        'text-list make base [
            size: 200x150 color: 255.255.255 edge: make edge-proto [size: 1x1] feel: list-feel
            texts: [] picked: [] access: list-access update: :list-update
        ]
        'choice make base [
            size: 150x24 sizing: 'width color: 220.220.220 edge: button-edge font: make centre-font [align: 'left]
            texts: [] feel: choice-feel access: choice-access update: :choice-update
        ]
        'choice-row make base [size: 150x20 color: 255.255.255 edge: thin-edge access: text-access]
        'slider make base [
            size: 200x16 color: 220.220.220 edge: make edge-proto [size: 1x1] feel: slider-feel
            data: 0.0 access: number-access update: :slider-update
        ]
        'progress make base [
            size: 200x16 color: 240.240.240 edge: make edge-proto [size: 1x1]
            data: 0.0 access: number-access update: :progress-update feel: number-feel
        ]
        'image make base [size: 100x100 effect: [fit] access: image-access init: :image-init]
        'box make base [size: 100x100 color: 170.170.170 font: centre-font]
        'backdrop make base [place: 'backdrop color: 200.200.200 effect: [fit] access: image-access]
        'panel make base [size: 200x200]
        'sensor make base [size: 20x20 feel: none]
        'key make base [place: 'key size: 0x0 visible?: false feel: none]
    ]
    ; Short names many scripts use; the faces they make are of the same kinds.
    foreach [alias name] [btn button tog toggle check-line check] [
        append sheet reduce [alias make select sheet name []]
    ]
]}

; ---- Requesters ----
; Dialogs laid out with the layout dialect and shown as pop-ups that wait for an answer:
; Enter answers the default button, Escape and closing the window cancel. Their code is
; carried as text and made by the first requester, as the layout engine is.

ctx-requesters: make object! [
    engine: none
    source: none
    console-confirm: :confirm ; the question on the console, for runs without a display
    prepare: does [any [engine engine: make object! bind load source self]]
    call: func ["Runs a requester of the engine with its arguments." name [word!] args [block!]] [
        prepare
        apply get in engine name reduce args
    ]
]

request: func [
    "Asks a question with a choice of buttons: Yes true, No false, Cancel none."
    str [string! block!] "The question, or a block of it and the buttons' texts"
    /ok "OK and Cancel" /only "An OK button alone" /confirm "Yes and No"
    /type "The kind of icon" icon [word!] "info, help, alert or stop"
    /offset "Where the window goes on the screen" xy [pair!]
    /timeout "Answers none after this time" time [time! integer! decimal!]
] [
    ctx-requesters/call 'request [
        str case [only ['only] ok ['ok] confirm ['confirm] true ['ask]] icon xy time
    ]
]

notify: func ["Shows a message with an OK button; true when OK is chosen, else none." str [string! block!]] [
    ctx-requesters/call 'request [str 'only 'info none none]
]

confirm: func [
    "Asks a yes or no question in a window: true for Yes, false for No or a cancel."
    question [series!]
    /with "The texts of the buttons" choices [string! block!] "The yes text, or a block of the yes and the no text"
] [
    ctx-requesters/call 'confirm [question choices]
]

flash: func [
    "Shows a message in a small window until it is closed by unview; returns the window."
    value "The message"
    /offset "Where the window goes on the screen" xy [pair!]
] [
    ctx-requesters/call 'flash [value xy]
]

request-text: func [
    "Asks for a line of text; answers it, or none on a cancel."
    /offset "Where the window goes" xy [pair!]
    /title "The prompt" title-text [string!]
    /default "The text to start with" str [string!]
] [
    ctx-requesters/call 'request-text [xy title-text str]
]

request-pass: func [
    "Asks for a user name and a hidden password; answers [user pass], or none on a cancel."
    /offset "Where the window goes" xy [pair!]
    /user "The user name to start with" username [string!]
    /only "Asks for the password alone; answers it"
    /title "The prompt" title-text [string!]
] [
    ctx-requesters/call 'request-pass [xy username only title-text]
]

request-list: func [
    "Asks for one item of a list; answers it, or none on a cancel."
    titl [string!] "The prompt"
    alist [block!] "The items"
    /offset "Where the window goes" xy [pair!]
] [
    ctx-requesters/call 'request-list [titl alist xy]
]

request-color: func [
    "Asks for a colour with red, green and blue sliders; answers a tuple, or none on a cancel."
    /color "The colour to start with" clr [tuple!]
    /offset "Where the window goes" xy [pair!]
] [
    ctx-requesters/call 'request-color [clr xy]
]

request-date: func [
    "Asks for a date on a month calendar; answers it, or none on a cancel."
    /offset "Where the window goes" xy [pair!]
    /date "The date to start with" when [date!]
] [
    ctx-requesters/call 'request-date [xy when]
]

request-dir: func [
    "Asks for a folder, going down and up from a start; answers it as a file, or none on a cancel."
    /title "The prompt" title-text [string!]
    /dir "The folder to start in" where [file!]
    /offset "Where the window goes" xy [pair!]
] [
    ctx-requesters/call 'request-dir [title-text where xy]
]

ctx-requesters/source: {
    ; What a dialog answers, and its window while it is shown.
    new-result: func [value] [make object! [answer: :value window: none]]
    last-window: none ; the newest dialog's window face

    ; Takes a dialog away from the screen, and from the pop-ups, whoever closed it.
    drop-window: func [window] [hide-popup/only window]

    cancel: func [result] [if result/window [drop-window result/window]]

    answer: func [result value] [
        result/answer: :value
        if result/window [drop-window result/window]
    ]

    ; Lays a dialog out and waits until it is answered. [default] runs on Enter; Escape
    ; and closing the window leave the answer it started with.
    run: func [title spec result default xy field /setup init /local window] [
        spec: append copy spec compose/deep [
            key #"^M" [(default)]
            key #"^[" [cancel (result)]
        ]
        window: layout spec
        window/text: copy title
        result/window: last-window: window
        if setup [init window]
        either xy [window/offset: xy] [center-face window]
        show-popup window
        if field [do field] ; gives the first field the keyboard
        wait []
        drop-window window
        result/answer
    ]

    icons: [
        info [0.90.200 "i" "Information"] help [40.140.60 "?" "Question"]
        alert [220.140.0 "!" "Alert"] stop [200.30.30 "X" "Stop"]
    ]
    icon-look: func [kind /local look] [
        if not look: select icons kind [
            do make error! join "request: unknown kind of icon (info, help, alert or stop): " mold kind
        ]
        look
    ]
    icon-spec: func [look] [
        compose/deep [
            text 40x40 (look/2) with [color: none]
            font [name: "Arial" size: 24 style: 'bold color: 255.255.255 align: 'center valign: 'middle]
            effect [draw [pen none fill-pen (look/1) circle 20x20 19]]
        ]
    ]

    ; A message as a text face, wrapped when it is wider than a dialog should be.
    message-spec: func [message /local probe high] [
        probe: make-face/spec 'text reduce [message]
        if probe/size/x <= 360 [return compose [text (message)]]
        probe/size: 360x2000
        probe/para: make probe/para [wrap?: true]
        high: size-text probe
        compose [text (message) (as-pair 360 high/y + 8) wrap]
    ]

    button-row: func [result buttons /local spec] [
        spec: copy []
        foreach [text value] buttons [append spec compose/deep [button (text) [answer (result) (value)]]]
        spec
    ]

    request: func [str mode icon xy time /local texts message buttons look result spec] [
        texts: either block? str [reduce str] [reduce [str]]
        if empty? texts [texts: reduce [""]]
        message: either string? first texts [first texts] [form first texts]
        buttons: select [
            only ["OK" true]
            ok ["OK" true "Cancel" none]
            confirm ["Yes" true "No" false]
            ask ["Yes" true "No" false "Cancel" none]
        ] mode
        buttons: reduce buttons
        ; The texts after the question name the buttons in turn.
        repeat n (length? buttons) / 2 [
            if string? pick texts n + 1 [poke buttons n * 2 - 1 pick texts n + 1]
        ]
        look: icon-look any [icon either find [only ok] mode ['info] ['help]]
        result: new-result none
        spec: compose [across (icon-spec look) (message-spec message) return (button-row result buttons)]
        if time [
            if number? time [time: to time! time]
            append spec compose/deep [
                key rate (time) feel [engage: func [face action event] [if action = 'time [answer (result) none]]]
            ]
        ]
        run look/3 spec result compose [answer (result) (second buttons)] xy none
    ]

    confirm: func [question choices /local yes no result] [
        ; Without a display the question is asked on the console.
        if not all [get-env "DISPLAY" not empty? get-env "DISPLAY"] [
            return either choices [console-confirm/with question choices] [console-confirm question]
        ]
        yes: "Yes" no: "No"
        if string? choices [yes: choices]
        if block? choices [yes: any [pick choices 1 yes] no: any [pick choices 2 no]]
        result: new-result false
        run "Confirm" compose [
            across (icon-spec icon-look 'help) (message-spec either string? question [question] [form question])
            return (button-row result reduce [form yes true form no false])
        ] result compose [answer (result) true] none none
    ]

    flash: func [value xy /local window] [
        window: layout compose [(message-spec form :value)]
        window/text: copy "Flash"
        last-window: window
        either xy [window/offset: xy] [center-face window]
        view/new window
    ]

    request-text: func [xy title-text str /local result fld] [
        result: new-result none
        run "Text" compose/deep [
            text (any [title-text "Enter text:"])
            fld: field 300x24 (copy any [str ""]) [answer (result) copy get-face fld]
            across button "OK" [answer (result) copy get-face fld] button "Cancel" [answer (result) none]
        ] result [answer result copy get-face fld] xy [focus fld]
    ]

    request-pass: func [xy username only title-text /local result user pass spec] [
        result: new-result none
        ; The password field is flagged hide: it shows stars and gives nothing to the clipboard.
        spec: compose/deep [
            text (any [title-text either only ["Enter your password:"] ["Enter your user name and password:"]])
            across
            (either only [[]] [compose [label "User:" 80x24 user: field 200x24 (copy any [username ""]) [focus pass] return]])
            label "Password:" 80x24 pass: field 200x24 with [flags: [hide]] [answer (result) pass-of (only) user pass] return
            button "OK" [answer (result) pass-of (only) user pass]
            button "Cancel" [answer (result) none]
        ]
        run "Password" spec result compose [answer (result) pass-of (only) user pass] xy
            either any [only username] [[focus pass]] [[focus user]]
    ]
    pass-of: func [only user pass] [
        either only [copy get-face pass] [reduce [copy get-face user copy get-face pass]]
    ]

    request-list: func [titl alist xy /local result lst] [
        result: new-result none
        run titl compose/deep [
            text (titl)
            lst: text-list 200x150 data [(alist)] [] [answer (result) value]
            across button "OK" [answer (result) first-pick lst] button "Cancel" [answer (result) none]
        ] result [answer result first-pick lst] xy [focus lst]
    ]
    first-pick: func [list] [pick get-face list 1]

    request-color: func [clr xy /local result r g b swatch spec tint] [
        clr: any [clr 255.255.255]
        result: new-result none
        tint: func [] [
            swatch/color: to tuple! reduce [
                to integer! 255 * r/data + 0.5 to integer! 255 * g/data + 0.5 to integer! 255 * b/data + 0.5
            ]
            show swatch
        ]
        spec: compose/deep [
            across
            swatch: box 60x60 (clr) edge [size: 1x1 color: 64.64.64]
            guide
            label "Red" 50x20 r: slider 200x16 (clr/1 / 255) [tint] return
            label "Green" 50x20 g: slider 200x16 (clr/2 / 255) [tint] return
            label "Blue" 50x20 b: slider 200x16 (clr/3 / 255) [tint] return
            button "OK" [answer (result) swatch/color] button "Cancel" [answer (result) none]
        ]
        run "Colour" spec result [answer result swatch/color] xy none
    ]

    months: ["January" "February" "March" "April" "May" "June" "July" "August" "September"
        "October" "November" "December"]

    ; The calendar shows the month of [shown]: a row of weekdays, then six weeks of days
    ; from the Monday on or before the first; a day of the month answers on a click.
    request-date: func [xy when /local result shown picked heading cells spec fill] [
        picked: any [when now/date]
        picked: to date! reduce [picked/day picked/month picked/year]
        shown: picked
        result: new-result none
        fill: func [/local first-day day cell] [
            first-day: to date! reduce [1 shown/month shown/year]
            heading/text: rejoin [pick months shown/month " " shown/year]
            day: first-day - (first-day/weekday - 1)
            foreach cell cells [
                either day/month = shown/month [
                    cell/text: form day/day
                    cell/data: day
                    cell/color: either day = picked [160.190.230] [255.255.255]
                ] [
                    cell/text: copy ""
                    cell/data: none
                    cell/color: 230.230.230
                ]
                day: day + 1
            ]
            if heading/parent-face [show heading/parent-face]
        ]
        spec: compose/deep [
            style day text 32x22 center middle 255.255.255 with [step: 'day] [if date? face/data [answer (result) face/data]]
            across space 2x2
            button "<" 32x24 [shown: month-step shown -1 fill]
            heading: text 156x24 center middle bold
            button ">" 32x24 [shown: month-step shown 1 fill]
            return
        ]
        foreach name ["Mo" "Tu" "We" "Th" "Fr" "Sa" "Su"] [append spec compose [text (name) 32x20 center]]
        append spec 'return
        repeat n 42 [
            append spec [day]
            if zero? n // 7 [append spec 'return]
        ]
        append spec compose/deep [
            pad 0x6 button "OK" 112x24 [answer (result) picked] button "Cancel" 112x24 [answer (result) none]
        ]
        cells: copy []
        run/setup "Date" spec result [answer result picked] xy none func [window] [
            foreach face window/pane [if face/step = 'day [append cells face]]
            fill
        ]
    ]
    ; The same day, or the month's last, [step] months on.
    month-step: func [date step /local month year] [
        month: date/month + step
        year: date/year
        if month < 1 [month: 12 year: year - 1]
        if month > 12 [month: 1 year: year + 1]
        to date! reduce [1 month year]
    ]

    ; A folder chooser: the list holds the parent and the subfolders of the folder shown;
    ; a click goes into one, OK answers the folder shown.
    request-dir: func [title-text where xy /local result folder here lst fill] [
        folder: dirize clean-path any [where what-dir]
        if not exists? folder [do make error! join "request-dir: no such folder: " mold folder]
        result: new-result none
        fill: func [/local names] [
            names: copy either folder = %/ [[]] [["../"]]
            foreach item any [attempt [sort read folder] []] [
                if #"/" = last item [append names form item]
            ]
            here/text: to-local-file folder
            lst/data: lst/texts: names
            lst/picked: copy []
            lst/sn: 0
            lst/update lst
            if here/parent-face [show here/parent-face]
        ]
        run/setup any [title-text "Choose a folder"] compose/deep [
            text (any [title-text "Choose a folder:"])
            here: info 300x24
            lst: text-list 300x200 [
                folder: dirize clean-path join folder to file! value
                fill
            ]
            across button "OK" [answer (result) folder] button "Cancel" [answer (result) none]
        ] result [answer result folder] xy none func [window] [fill]
    ]
}

; ---- The network cache: read-thru and its kin ----
; What is read from the network is kept under the user's cache folder, one file a URL,
; so later runs (and later calls) read it from disk. The file's path is made of the
; URL's scheme, host, port and path with every character that could leave the folder or
; name two URLs alike written as %XX, so the mapping is safe and one-to-one.

cache-thru: context [
    ; The cache folder: $XDG_CACHE_HOME/kelpo/, else ~/.cache/kelpo/.
    root: func [/local home] [
        home: get-env "XDG_CACHE_HOME"
        either all [home not empty? home] [
            join dirize to-kelpo-file home %kelpo/
        ] [
            home: get-env "HOME"
            if any [none? home empty? home] [home: "."]
            join dirize to-kelpo-file home %.cache/kelpo/
        ]
    ]

    safe: "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.,+=~"

    ; One part of a path as a file name: a name of dots alone (. and ..) is escaped
    ; whole, and so is anything but letters, digits and a few marks.
    escape-part: func [part [string!] /local out] [
        if empty? part [return "%"]
        out: make string! length? part
        either parse/all part [some #"."] [
            foreach char part [append out "%2E"]
        ] [
            foreach char part [
                either find/case safe char [append out char] [
                    append out join "%" enbase/base to-binary to-string char 16
                ]
            ]
        ]
        out
    ]

    ; Every part of the URL's path is a folder and what the URL holds is the file %%
    ; in the last one, so a URL is never both a file and the folder of another; no
    ; escaped part is %% (an empty part is %).
    file-of: func [url [url!] /local parts host file] [
        parts: decode-url url
        host: lowercase any [parts/host copy ""]
        if parts/port-id [host: join host [":" parts/port-id]]
        file: join root [escape-part lowercase form parts/scheme "/" escape-part host "/"]
        foreach part parse/all join any [parts/path ""] any [parts/target ""] "/" [
            append file join escape-part part "/"
        ]
        to-file join file "%%"
    ]
]

path-thru: func [
    "Returns the file where the network cache keeps what a URL holds; a file is its own path."
    url [url! file! string!] "What to find the place of"
] [
    if file? url [return url]
    cache-thru/file-of to-url url
]

exists-thru?: func [
    "Returns true when the network cache holds what a URL holds (a file: when it exists)."
    url [url! file! string!]
] [
    exists? path-thru url
]

read-net: func [
    "Reads what a URL holds from the network, as a binary; none when it cannot be read."
    url [url! string!]
    /progress "Calls a function with the total size and the size read once the read is done"
    callback [any-function!]
    /local data
] [
    data: attempt [read/binary to-url url]
    if all [data progress] [callback length? data length? data]
    data
]

read-thru: func [
    "Reads what a URL holds through the network cache: from disk when cached, else from the network, keeping a copy. None when it cannot be read."
    url [url! file! string!]
    /update "Reads from the network even when the cache holds it"
    /binary "Answers a binary rather than a string"
    /to "Also writes it to a file of your own"
    local-file [file!]
    /progress "Calls a function with the total size and the size read"
    callback [any-function!]
    /local file data
] [
    file: path-thru url
    either all [not update exists? file] [
        data: attempt [read/binary file]
    ] [
        data: either file? url [attempt [read/binary url]] [
            either progress [read-net/progress url :callback] [read-net url]
        ]
        if all [data not file? url] [
            make-dir/deep first split-path file
            write/binary file data
        ]
    ]
    if none? data [return none]
    if to [write/binary local-file data]
    either binary [data] [to-string data]
]

load-thru: func [
    "Loads what a URL holds, read through the network cache; none when it cannot be read."
    url [url! file! string!]
    /update "Reads from the network even when the cache holds it"
    /binary "Answers the binary unloaded"
    /all "Loads with load/all"
    /local data
] [
    data: either update [read-thru/update/binary url] [read-thru/binary url]
    if none? data [return none]
    if binary [return data]
    data: to-string data
    either all [load/all data] [load data]
]

do-thru: func [
    "Runs a script a URL holds, read through the network cache; none when it cannot be read."
    url [url! file! string!]
    /update "Reads from the network even when the cache holds it"
    /args "Gives the script arguments"
    arg
    /local data
] [
    data: either update [read-thru/update/binary url] [read-thru/binary url]
    if none? data [return none]
    data: to-string data
    either args [do/args data arg] [do data]
]

launch-thru: func [
    "Runs a script a URL holds in a new interpreter, from its copy in the network cache; false when it cannot be read."
    url [url! file! string!]
    /update "Reads from the network even when the cache holds it"
] [
    if none? either update [read-thru/update/binary url] [read-thru/binary url] [return false]
    launch path-thru url
    true
]

; ---- request-download: a file from the network with a progress bar ----
; An http URL is read through a TCP port, so the bar moves as the bytes come and Cancel
; is heard between them; other URLs (https, ftp) are read in one go. What arrives is
; kept in the network cache, where read-thru finds it.
; request-download, set-user and emailer share one engine, made at first use from the
; texts below as the requesters' is: making functions costs start-up more than carrying
; text, and most runs never call them.

ctx-net-dialogs: make object! [
    engine: download: user-mail: none
    call: func [name args] [
        any [engine engine: make object! load join download user-mail]
        apply get in engine name args
    ]
]

request-download: func [
    "Downloads what a URL holds, showing its progress with a Cancel button; answers it as a binary (with /to: writes it to the file and answers the file); none when cancelled or it cannot be read."
    url [url! string!]
    /to "Writes it to a file instead of answering it; the file is written only when the whole download arrived"
    local-file [file!]
] [
    ctx-net-dialogs/call 'download reduce [to-url url local-file]
]

ctx-net-dialogs/download: {
    user-agent: "KELPO2-clone/1.0"
    stall-limit: 300 ; waits of 0.05 s without a byte that end the download: 15 s
    redirects-max: 10
    header-max: 65536

    ; A download under way: what arrived, how much is expected (none: not told), and
    ; the window that shows it, if any.
    new-job: func [url] [
        make object! [
            source: url data: make binary! 16384 total: none cancelled: false
            window: bar: counts: none shown-at: -1
        ]
    ]

    ; 1234567 as "1,234,567".
    grouped: func [n /local text] [
        text: form n
        n: (length? text) - 3
        while [n > 0] [insert at text n + 1 "," n: n - 3]
        text
    ]

    ; ---- the window

    open-window: func [job /local window] [
        if not all [get-env "DISPLAY" not empty? get-env "DISPLAY"] [exit]
        window: layout compose/deep [
            text "Downloading:" bold
            info 400x24 (shown-url job/source)
            job-bar: progress 400x16
            job-counts: text 400x20 ""
            button "Cancel" [job-cancel]
            key #"^[" [job-cancel]
        ]
        window/text: copy "Download"
        job/window: window
        job/bar: job-bar
        job/counts: job-counts
        center-face window
        show-popup window
        wait none
    ]
    ; A URL as the window shows it: a password in it as stars.
    shown-url: func [url /local text parts] [
        text: form url
        if all [parts: attempt [decode-url url] parts/pass] [
            replace text join ":" [parts/pass "@"] ":***@"
        ]
        text
    ]
    ; The words the window's faces and actions use, bound to the job they show.
    job-bar: job-counts: none
    current: none
    job-cancel: does [if current [current/cancelled: true]]

    ; The bar and the counts, redrawn when they changed enough to be seen.
    show-progress: func [job /force /local got] [
        if not job/window [exit]
        got: length? job/data
        if all [not force got - job/shown-at < 32768 job/shown-at >= 0] [exit]
        job/shown-at: got
        job/bar/data: either all [job/total job/total > 0] [min 1.0 got / job/total] [0.0]
        job/bar/update job/bar
        job/counts/text: either job/total [
            rejoin [grouped got " of " grouped job/total " bytes"]
        ] [rejoin [grouped got " bytes"]]
        show job/bar
        show job/counts
    ]

    close-window: func [job] [if job/window [hide-popup/only job/window]]

    ; Lets the window take its events; true when the download is to stop: Cancel was
    ; pressed, Escape typed or the window closed.
    stopped?: func [job] [
        if job/window [
            wait none
            if not find system/view/screen-face/pane job/window [job/cancelled: true]
        ]
        job/cancelled
    ]

    ; ---- HTTP through a port

    ; The parts of an http URL for the request, or none when it is not one this client
    ; can ask for (a control byte in it, no host).
    request-parts: func [url /local parts path] [
        foreach char form url [if any [char < #" " char = #"^~"] [return none]]
        parts: decode-url url
        if any [parts/scheme <> 'http not parts/host empty? parts/host] [return none]
        path: join "/" [any [parts/path ""] any [parts/target ""]]
        replace/all path " " "%20"
        reduce [parts/host any [parts/port-id 80] path]
    ]

    ; Where a redirect leads, from the URL it was asked of and its Location.
    resolve: func [base [url!] location [string!] /local parts root dir] [
        if find location "://" [return to-url location]
        parts: decode-url base
        if find/match location "//" [return to-url join form parts/scheme [":" location]]
        root: rejoin [form parts/scheme "://" parts/host either parts/port-id [join ":" parts/port-id] [""]]
        if #"/" = first location [return to-url join root location]
        dir: join "/" any [parts/path ""]
        to-url rejoin [root dir location]
    ]

    hex-digits: "0123456789abcdef"
    ; A chunk size line, "1a" or "1a;name=value": the number, or none.
    hex-size: func [line [string!] /local n digit here] [
        if here: find line ";" [line: copy/part line here]
        line: trim copy line
        if any [empty? line (length? line) > 8] [return none]
        n: 0
        foreach char line [
            if not digit: find hex-digits char [return none]
            n: n * 16 + (index? digit) - 1
        ]
        n
    ]

    ; The status and the headers of a response, from its head text.
    response-head: func [text [string!] /local lines status fields line colon] [
        lines: parse/all text "^/"
        if empty? lines [return none]
        line: trim/tail first lines
        if not parse/all line ["HTTP/" 3 skip " " copy status 3 skip [" " to end | end]] [return none]
        if not status: attempt [to-integer status] [return none]
        fields: copy []
        foreach line next lines [
            line: trim/tail line
            if colon: find line ":" [
                append fields lowercase copy/part line colon
                append fields trim copy next colon
            ]
        ]
        reduce [status fields]
    ]

    ; One GET of an http URL into job/data. Answers 'done, the URL of a redirect, or none
    ; when it failed or was stopped.
    http-get: func [job url /local parts port raw head-end response status fields length chunked
        state need line-end idle chunk size
    ] [
        if not parts: request-parts url [return none]
        if error? try [port: open/binary join tcp:// [parts/1 ":" parts/2]] [return none]
        insert port rejoin [
            "GET " parts/3 " HTTP/1.1^M^/Host: " parts/1
            either parts/2 = 80 [""] [join ":" parts/2] "^M^/User-Agent: " user-agent
            "^M^/Accept-Encoding: identity^M^/Connection: close^M^/^M^/"
        ]
        raw: make binary! 8192
        response: none
        clear job/data
        job/total: none
        state: 'size need: 0
        idle: 0
        forever [
            if stopped? job [close port return none]
            either wait [port 0.05] [
                if none? chunk: copy/part port 65536 [break] ; the server closed
                idle: 0
                append raw chunk
            ] [
                if stall-limit < idle: idle + 1 [close port return none]
            ]
            if not response [
                either head-end: find raw #{0D0A0D0A} [
                    if not response: response-head to-string copy/part raw head-end [close port return none]
                    remove/part raw skip head-end 4
                    set [status fields] response
                    if find [301 302 303 307 308] status [
                        close port
                        return either line: select fields "location" [resolve url line] [none]
                    ]
                    ; An error page is not what was asked for.
                    if any [status < 200 status >= 300] [close port return none]
                    chunked: found? all [line: select fields "transfer-encoding" find line "chunked"]
                    if all [not chunked line: select fields "content-length"] [
                        if not all [length: attempt [to-integer line] length >= 0] [close port return none]
                        job/total: length
                    ]
                ] [
                    if (length? raw) > header-max [close port return none]
                ]
            ]
            if response [
                either chunked [
                    ; Chunks: a size line, the bytes, CR LF; a size of 0 ends the body.
                    while [not tail? raw] [
                        either state = 'data [
                            size: min need length? raw
                            append job/data copy/part raw size
                            remove/part raw size
                            need: need - size
                            if need = 0 [state: 'gap]
                        ] [
                            if not line-end: find raw #{0D0A} [break]
                            line: to-string copy/part raw line-end
                            remove/part raw skip line-end 2
                            if state = 'size [
                                if not need: hex-size line [close port return none]
                                if need = 0 [close port show-progress/force job return 'done]
                                state: 'data
                            ]
                            if state = 'gap [state: 'size]
                        ]
                    ]
                ] [
                    append job/data raw
                    clear raw
                    if all [job/total (length? job/data) >= job/total] [
                        clear skip job/data job/total
                        close port
                        show-progress/force job
                        return 'done
                    ]
                ]
                show-progress job
            ]
        ]
        close port
        ; The server closed: complete only when nothing more was announced.
        if any [not response chunked job/total] [return none]
        show-progress/force job
        'done
    ]

    ; What a URL holds, or none: http through the port, followed through redirects;
    ; anything else with one read.
    fetch: func [job /local url result data] [
        url: job/source
        loop redirects-max + 1 [
            if 'http <> attempt [get in decode-url url 'scheme] [
                if stopped? job [return none]
                if not data: attempt [read/binary url] [return none]
                job/data: data
                job/total: length? data
                show-progress/force job
                return data
            ]
            result: http-get job url
            if result = 'done [return job/data]
            if not url? result [return none]
            url: result
        ]
        none
    ]

    download: func [url [url!] local-file [file! none!] /local job data file] [
        job: new-job url
        current: job
        open-window job
        show-progress/force job
        data: fetch job
        close-window job
        current: none
        if none? data [return none]
        if local-file [
            write/binary local-file data
            return local-file
        ]
        ; Kept where read-thru looks for it.
        attempt [
            file: path-thru url
            make-dir/deep first split-path file
            write/binary file data
        ]
        data
    ]
}

; ---- The user's settings and the mail editor: set-user, emailer ----
; set-user keeps what it sets in the user's settings script (save-user); a later run
; takes what it has not set itself from there (read as data) in set-user and send. An empty field clears its setting; a field that
; holds no address or host name, or a script that cannot be written, is told in an alert
; and the dialog stays with everything as it was. emailer tells a message it could not
; send in an alert too, and keeps its window and what was typed.

set-user: func [
    "Asks for the user's name, e-mail address and mail servers, sets them and keeps them in the user's settings script; true when saved, none when cancelled."
] [
    ctx-net-dialogs/call 'set-user []
]

emailer: func [
    "Opens a window to write and send an e-mail message; true when it was sent, none when it was cancelled."
    /to "Fills in the address" address [email! string! block!]
    /subject "Fills in the subject" subj [string!]
] [
    ctx-net-dialogs/call 'emailer reduce [address subj]
]

ctx-net-dialogs/user-mail: {
    ; What a dialog answers, and its window while it is shown.
    dialog: none

    ; Takes a dialog's window away, whoever closed it.
    drop-window: func [window] [hide-popup/only window]

    ; Shows a window as a pop-up and waits until it is closed; answers what its buttons
    ; set. [field] gets the keyboard first.
    run: func [window field /local result] [
        result: dialog: make object! [answer: none window: none]
        result/window: window
        center-face window
        show-popup window
        focus field
        wait []
        drop-window window
        dialog: none
        result/answer
    ]
    finish: func [value] [
        if dialog [
            dialog/answer: value
            drop-window dialog/window
        ]
    ]

    ; An error's message, as the console would show it.
    error-text: func [error [object!] /local args] [
        if error/id = 'message [return form error/arg1]
        if find [cannot-open cannot-connect] error/id [
            return rejoin ["The mail server " error/arg1 " could not be reached or refused the message."]
        ]
        args: copy []
        foreach arg reduce [error/arg1 error/arg2 error/arg3] [if arg [append args arg]]
        form head insert args error/id
    ]

    ; The text of a field with the spaces around it taken off; none when that is empty.
    text-of: func [face /local text] [
        text: trim copy any [get-face face ""]
        if not empty? text [text]
    ]

    address-chars: complement charset { ^-^/^M<>()[]\,;:"@}
    host-chars: charset [#"a" - #"z" #"A" - #"Z" #"0" - #"9" ".-_"]

    ; An e-mail address as typed, or none when it is not one.
    as-address: func [text [string!]] [
        if parse/all text [some address-chars "@" some address-chars] [to email! text]
    ]

    ; A server's host name as typed, or none when it is not one.
    as-host: func [text [string!]] [
        if parse/all text [some host-chars] [text]
    ]

    mail-server: does [net-utils/mail-host]

    ; ---- set-user

    set-user: func [/local name email smtp pop window before old-smtp original answer] [
        ; The fields start from the saved settings; Cancel leaves the run as it was.
        original: reduce [
            system/user/name system/user/email system/schemes/default/host mail-server
            system/schemes/pop/host
        ]
        use-user-settings
        old-smtp: mail-server
        before: reduce [
            system/user/name system/user/email system/schemes/default/host old-smtp
            system/schemes/pop/host
        ]
        window: layout [
            across
            label "Name:" 130x24 middle name: field 260x24 (form any [system/user/name ""]) [save-settings name email smtp pop before] return
            label "E-mail address:" 130x24 middle email: field 260x24 (form any [system/user/email ""]) [save-settings name email smtp pop before] return
            label "SMTP server:" 130x24 middle smtp: field 260x24 (form any [old-smtp ""]) [save-settings name email smtp pop before] return
            label "POP server:" 130x24 middle pop: field 260x24 (form any [system/schemes/pop/host ""]) [save-settings name email smtp pop before] return
            pad 138x8 button "Save" [save-settings name email smtp pop before]
            button "Cancel" [finish none]
            key #"^M" [save-settings name email smtp pop before]
            key #"^[" [finish none]
        ]
        window/text: copy "User settings"
        answer: run window name
        if none? answer [restore original]
        answer
    ]

    ; Checks the fields, sets and saves what they hold; an empty field clears its setting.
    ; A field that holds no address or host name, or a script that cannot be written,
    ; is reported and the dialog stays, with everything as it was.
    save-settings: func [name email smtp pop before /local values problem error] [
        values: reduce [text-of name text-of email text-of smtp text-of pop]
        problem: case [
            all [values/2 not values/2: as-address values/2] [[email "This is not an e-mail address:"]]
            all [values/3 not as-host values/3] [[smtp "This is not a server's name:"]]
            all [values/4 not as-host values/4] [[pop "This is not a server's name:"]]
        ]
        if problem [
            alert join second problem [newline get-face get first problem]
            focus get first problem
            exit
        ]
        either values/1 [set-user-name values/1] [system/user/name: none]
        set-net reduce [values/2 values/3 values/4]
        if not values/2 [system/user/email: none]
        if not values/3 [
            system/schemes/default/host: none
            if find first system/network 'smtp [system/network/smtp: none]
        ]
        if not values/4 [system/schemes/pop/host: none]
        if error? error: try [save-user] [
            restore before
            alert join "The settings could not be saved:^/" error-text disarm error
            exit
        ]
        finish true
    ]

    restore: func [before] [
        set [system/user/name system/user/email] copy/part before 2
        system/schemes/default/host: before/3
        if find first system/network 'smtp [system/network/smtp: before/4]
        system/schemes/pop/host: before/5
    ]

    ; ---- emailer

    emailer: func [address subj /local window to subject body] [
        if block? address [address: form-addresses address]
        window: layout compose [
            across
            label "To:" 70x24 middle to: field 430x24 (form any [address ""]) [focus subject] return
            label "Subject:" 70x24 middle subject: field 430x24 (any [subj ""]) [focus body] return
            body: area 508x260 return
            button "Send" [send-message to subject body]
            button "Cancel" [finish none]
            key #"^[" [finish none]
        ]
        window/text: copy "E-mail"
        run window either address [either subj [body] [subject]] [to]
    ]

    form-addresses: func [addresses [block!] /local text] [
        text: copy ""
        foreach item addresses [append text join form item ", "]
        head clear skip tail text -2
    ]

    ; The addresses of the To field, separated by commas, semicolons or spaces; none
    ; when one of them is not an address.
    addresses-of: func [text [string!] /local addresses address] [
        addresses: copy []
        foreach part parse/all text ",; ^-" [
            if not empty? part [
                if not address: as-address part [return reduce [part]]
                append addresses address
            ]
        ]
        addresses
    ]

    ; Sends the message; what goes wrong is told in an alert and the window stays, with
    ; all that was typed.
    send-message: func [to subject body /local addresses error] [
        addresses: addresses-of any [get-face to ""]
        if empty? addresses [
            alert "Whom is the message to? Type an e-mail address in the To field."
            focus to
            exit
        ]
        if string? last addresses [
            alert join "This is not an e-mail address:^/" last addresses
            focus to
            exit
        ]
        if not all [system/user/email mail-server] [
            alert "There is no sender's address or no mail server: set them with set-user."
            exit
        ]
        if error? error: try [
            either 1 = length? addresses [
                send/subject first addresses copy get-face body copy get-face subject
            ] [
                send/only/subject addresses copy get-face body copy get-face subject
            ]
        ] [
            alert join "The message could not be sent:^/" error-text disarm error
            exit
        ]
        finish true
    ]
}

; ---- The desktop: the scripts of a folder and of the cache ----
; A window listing the scripts of a folder and those the network cache keeps, by their
; titles; Run starts the one picked in a new interpreter, so a script that fails takes
; only itself down. The code is carried as text and made by the first desktop.

ctx-desktop: make object! [
    engine: none ; the engine of the desktop opened last
    code: none ; the source, loaded once
    source: none
    ; Each desktop window has an engine of its own, which holds that window's state.
    prepare: does [engine: make object! bind copy/deep any [code code: load source] self]
]

desktop: func [
    {Opens a window listing the scripts of a folder (the current one by default) and of
    the network cache; Run, or Enter, starts the one picked in a new interpreter. Answers
    the window.}
    /folder "Lists this folder" dir [file! string!]
    /new "Returns at once, leaving the window open"
] [
    ctx-desktop/prepare
    ctx-desktop/engine/open any [dir what-dir] new
]

ctx-desktop/source: {
    window: none ; the desktop's window, made by open
    folder: none ; the folder listed
    entries: [] ; [label script ...]: a line of the list and the file it runs
    lst: fld: status: none

    ; A header is looked for in the start of a file only: a script's header comes first.
    header-limit: 16384

    ; The header object of a script's text, or none: the first line that starts with the
    ; word KELPO and a block, the block loaded alone, so that a script with a fault further
    ; on is still listed (and shows its fault when it runs).
    blank: charset " ^-^M^/"
    header-of: func [text [string!] /local here end tries loaded] [
        here: text
        while [here: find here "KELPO"] [
            if all [
                any [head? here find "^/^M" first back here]
                parse/all skip here 5 [any blank "[" to end]
            ] [
                end: here
                tries: 0
                while [all [tries < 64 end: find next end "]"]] [
                    tries: tries + 1
                    loaded: attempt [load/header copy/part here next end]
                    if all [block? loaded object? first loaded] [return first loaded]
                ]
                return none
            ]
            here: next here
        ]
        none
    ]

    title-of: func [header /local title] [
        title: all [in header 'title get in header 'title]
        title: trim/lines either string? title [copy title] [either none? title [""] [form title]]
        either empty? title ["Untitled"] [title]
    ]

    ; [title file ...] of the scripts in a folder, by name; none when it cannot be read.
    folder-scripts: func [dir [file!] /local names out text header] [
        if not block? names: attempt [read dir] [return none]
        out: copy []
        foreach name sort names [
            if all [#"/" <> last name %.k = suffix? name] [
                text: attempt [read/part join dir name header-limit]
                if all [string? text header: header-of text] [
                    append out reduce [title-of header join dir name]
                ]
            ]
        ]
        out
    ]

    ; [title url file ...] of the scripts the network cache keeps. Each URL is a file %%
    ; in folders made of its scheme, host and path parts (see cache-thru), so the URL is
    ; read back from the folder names.
    cache-scripts: func [/local out walk] [
        out: copy []
        walk: func [dir parts /local names text header] [
            if any [32 < length? parts not block? names: attempt [read dir]] [exit]
            foreach name sort names [
                either #"/" = last name [
                    walk join dir name append copy parts unescape copy/part form name (length? form name) - 1
                ] [
                    if all [
                        "%%" = form name 2 <= length? parts
                        string? text: attempt [read/part join dir name header-limit]
                        header: header-of text
                    ] [
                        append out reduce [title-of header url-of parts join dir name]
                    ]
                ]
            ]
        ]
        walk cache-thru/root copy []
        out
    ]

    unescape: func [part [string!]] [either part = "%" [copy ""] [dehex part]]

    url-of: func [parts /local url] [
        url: rejoin [parts/1 "://" parts/2]
        foreach part skip parts 2 [append append url "/" part]
        to-url url
    ]

    ; Fills the list from the folder and the cache, keeping the pick when it is still there.
    fill: func [/local picked scripts] [
        picked: all [lst pick lst/picked 1]
        clear entries
        if scripts: folder-scripts folder [
            foreach [title file] scripts [
                append entries reduce [rejoin [title "  (" second split-path file ")"] file]
            ]
        ]
        foreach [title url file] cache-scripts [
            append entries reduce [rejoin [title "  (" url ")"] file]
        ]
        fld/text: to-local-file folder
        lst/texts: extract entries 2
        lst/picked: either all [picked file-of picked] [reduce [picked]] [copy []]
        lst/sn: 0
        lst/update lst
        tell case [
            none? scripts [join "Cannot read the folder " to-local-file folder]
            empty? entries ["No scripts here or in the cache."]
            true [rejoin [(length? entries) / 2 either 2 = length? entries [" script"] [" scripts"]]]
        ]
        if viewed? window [show window]
    ]

    tell: func [message] [
        status/text: form message
        if viewed? window [show status]
    ]

    ; A folder typed or chosen: listed when it is one, else the old list stays.
    go-to: func [dir /local new] [
        new: attempt [dirize clean-path either file? dir [dir] [to-kelpo-file trim form dir]]
        either all [new exists? new dir? new] [
            folder: new
            fill
        ] [
            tell join "No such folder: " form dir
        ]
    ]

    ; The file of a line of the list. Lines are told apart with their case, as the file
    ; names in them are.
    file-of: func [line] [
        foreach [label file] entries [if label == line [return file]]
        none
    ]

    picked-file: does [all [lst file-of pick lst/picked 1]]

    show-picked: has [file] [if file: picked-file [tell to-local-file file]]

    browse: has [dir] [if dir: request-dir/dir folder [go-to dir]]

    run-picked: func [/local file] [
        if not file: picked-file [tell "Pick a script first." exit]
        if not exists? file [tell "The script is gone; Refresh lists what is there." exit]
        either error? try [launch file] [
            tell join "Could not start " to-local-file file
        ] [
            tell join "Started " to-local-file file
        ]
    ]

    make-window: does [
        window: layout [
            across
            label "Folder:" 56x24 fld: field 380x24 [go-to fld/text]
            button "Browse..." 96x24 [browse]
            return
            lst: text-list 540x320 [show-picked] [run-picked]
            return
            status: info 540x24
            return
            button "Run" [run-picked]
            button "Refresh" [fill]
            button "Close" [unview/only window]
            key #"^M" [run-picked]
        ]
        window/text: copy "Desktop"
        window
    ]

    open: func [dir new /local start] [
        start: dirize clean-path either file? dir [dir] [to-kelpo-file dir]
        if not all [exists? start dir? start] [
            do make error! join "desktop: no such folder: " to-local-file start
        ]
        folder: start
        make-window
        fill
        either any [new not empty? system/view/screen-face/pane] [view/new window] [view window]
        window
    ]
}
