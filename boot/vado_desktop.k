KELPO [
    title: "Vado Desktop"
]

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
