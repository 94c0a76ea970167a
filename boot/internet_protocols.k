KELPO [
    title: "Internet Protocols"
]

; The network schemes and the mail library: Internet dates and times, URLs taken apart,
; message headers and addresses, reading messages, and sending them through the SMTP
; client of mail ports. Helpers that several words share live in `net-utils`.

net-utils: make object! [
    months: ["Jan" "Feb" "Mar" "Apr" "May" "Jun" "Jul" "Aug" "Sep" "Oct" "Nov" "Dec"]
    weekdays: ["Mon" "Tue" "Wed" "Thu" "Fri" "Sat" "Sun"]
    digit: charset "0123456789"
    alpha: charset [#"a" - #"z" #"A" - #"Z"]
    address-char: charset [
        #"a" - #"z" #"A" - #"Z" #"0" - #"9" "!#$%&'*+-/=?^^_`{|}~.@"
    ]
    ; Zone names of the older mail dates, as offsets from UTC.
    zones: ["UT" 0:00 "UTC" 0:00 "GMT" 0:00 "Z" 0:00 "EST" -5:00 "EDT" -4:00 "CST" -6:00
        "CDT" -5:00 "MST" -7:00 "MDT" -6:00 "PST" -8:00 "PDT" -7:00]

    ; Two digits at least.
    pad2: func [number [integer!] /local text] [
        text: form number
        either 1 = length? text [join "0" text] [text]
    ]

    ; A header value on one line: a CR or LF in it would start another header.
    one-line: func [text /local out] [
        out: form text
        foreach mark ["^M^/" "^M" "^/"] [replace/all out mark " "]
        out
    ]

    ; Base-64 text in lines of 76 characters.
    base64-lines: func [data [binary! string!] /local text out] [
        text: enbase/base to-binary data 64
        out: copy ""
        while [not tail? text] [
            append out copy/part text 76
            append out newline
            text: skip text 76
        ]
        out
    ]

    ; What a message carries when its header does not say.
    email-template: make object! [
        to: cc: bcc: from: reply-to: date: subject: return-path: organization:
        message-id: comment: x-mailer: mime-version: content-type: content: none
    ]

    ; The addresses that parse-email-addrs gathers.
    found-addresses: none

    ; A text that is unique enough for Message-ID and MIME boundaries.
    unique-text: func [] [
        rejoin [
            enbase/base checksum/method rejoin [form now/precise random 1000000000] 'md5 16
        ]
    ]

    ; The SMTP server of the network settings, or none.
    mail-host: does [
        any [system/schemes/default/host all [find first system/network 'smtp system/network/smtp]]
    ]

    ; A mail port on the SMTP server of the network settings, named as set-net took it
    ; (a text, a tuple or a word).
    open-mail: func [/local host] [
        if none? system/schemes/default/host [use-user-settings]
        host: mail-host
        open compose [scheme: 'esmtp host: (either host [form host] ['none])]
    ]

    net-log: func ["Prints a line about the network when net-watch is on." message] [
        if all [value? 'net-watch net-watch] [print ["net:" form message]]
        message
    ]
]

net-error: func ["Raises an error about the network with a message." message [string!]] [
    do make error! message
]

copy*: :copy
cp: :copy

; ---------------------------------------------------------------- dates and times

to-itime: func [
    "Returns a time as an Internet time text: hours, minutes and seconds of two digits."
    time [time!]
] [
    rejoin [
        net-utils/pad2 time/hour ":" net-utils/pad2 time/minute ":"
        net-utils/pad2 to integer! time/second
    ]
]

to-idate: func [
    "Returns a date as an Internet date text, such as Sat, 03 Jan 2026 01:05:34 +0000."
    date [date!]
    /local zone
] [
    zone: any [date/zone 0:00]
    rejoin [
        pick net-utils/weekdays date/weekday ", " net-utils/pad2 date/day " "
        pick net-utils/months date/month " " date/year " " to-itime any [date/time 0:00] " "
        either negative? zone ["-"] ["+"]
        net-utils/pad2 absolute zone/hour net-utils/pad2 absolute zone/minute
    ]
]

parse-header-date: func [
    "Returns the date of a mail header's date text, or none when it is not one."
    text [any-string!]
    /local day month year time zone-text zone digit alpha
] [
    digit: net-utils/digit
    alpha: net-utils/alpha
    zone-text: none
    if not parse/all text [
        any " " opt [some alpha "," any " "]
        copy day 1 2 digit some " " copy month 3 alpha some " " copy year some digit some " "
        copy time [1 2 digit ":" 2 digit opt [":" 2 digit]] any " "
        opt [copy zone-text [["+" | "-"] 4 digit | some alpha]] any " " opt ["(" thru ")"]
        any " "
    ] [return none]
    month: find net-utils/months month
    if not month [return none]
    year: to integer! year
    if year < 100 [year: year + either year < 50 [2000] [1900]]
    zone: 0:00
    if zone-text [
        zone: either find "+-" first zone-text [
            to time! rejoin [copy/part zone-text 3 ":" copy/part skip zone-text 3 2]
        ] [
            any [select net-utils/zones zone-text 0:00]
        ]
    ]
    attempt [
        load rejoin [
            day "-" pick net-utils/months index? month "-" year "/" time
            either negative? zone ["-"] ["+"] absolute zone/hour ":"
            net-utils/pad2 absolute zone/minute
        ]
    ]
]

; ---------------------------------------------------------------- URLs

decode-url: func [
    "Returns an object of a URL's scheme, user, pass, host, port-id, path and target."
    url [url! string!]
    /local spec text mark authority place
] [
    spec: make object! [scheme: user: pass: host: port-id: path: target: none]
    text: form url
    if mark: find text "://" [
        spec/scheme: to word! copy/part text mark
        text: skip mark 3
    ]
    authority: copy/part text any [find text "/" tail text]
    text: skip text length? authority
    if place: find/last authority "@" [
        spec/user: copy/part authority place
        authority: next place
        if place: find spec/user ":" [
            spec/pass: copy next place
            spec/user: copy/part spec/user place
        ]
    ]
    either place: find authority ":" [
        spec/host: copy/part authority place
        spec/port-id: attempt [to integer! next place]
    ] [
        spec/host: copy authority
    ]
    if empty? spec/host [spec/host: none]
    if not empty? text: next any [text ""] [
        either place: find/last text "/" [
            spec/path: copy/part text next place
            if not tail? next place [spec/target: copy next place]
        ] [
            spec/target: copy text
        ]
    ]
    spec
]

; ---------------------------------------------------------------- headers and addresses

; One header line: its name, then its value after the colon and any blanks.
header-rules: [
    copy header-name some [not ":" skip] ":" any [" " | "^-"] copy header-value to end
]

parse-header: func [
    "Returns an object of a message header's fields, made from a parent object or none."
    parent [object! none!]
    data [any-string!]
    /local fields lines name value word place header-name header-value
] [
    fields: copy []
    lines: parse/all deline form data "^/"
    foreach line lines [
        if empty? line [break]
        either all [find " ^-" first line not empty? fields] [
            place: back tail fields
            change place join first place [" " trim copy line]
        ] [
            header-name: header-value: none
            if all [
                parse/all line bind header-rules 'header-name
                word: attempt [to set-word! trim header-name]
            ] [
                repend fields [word any [header-value copy ""]]
            ]
        ]
    ]
    ; A field given twice keeps every value, in a block.
    value: copy []
    foreach [name text] fields [
        either place: find value name [
            place: next place
            either block? first place [append first place text] [
                change/only place reduce [first place text]
            ]
        ] [
            repend value [name text]
        ]
    ]
    make any [parent object!] value
]

; The parse rules of an address list: addresses in angle brackets, or bare, beside
; display names and comments that are skipped.
mail-list-rules: [
    any [
        {"} thru {"}
        | "(" thru ")"
        | "<" copy mail-address to ">" skip (
            append net-utils/found-addresses to email! trim mail-address
        )
        | copy mail-address some address-char (
            if find mail-address "@" [append net-utils/found-addresses to email! mail-address]
        )
        | skip
    ]
]

parse-email-addrs: func [
    "Returns the block of e-mail addresses in an address list such as a To header."
    text [any-string! none!]
    /local mail-address address-char
] [
    address-char: net-utils/address-char
    net-utils/found-addresses: copy []
    if text [parse/all form text bind mail-list-rules 'mail-address]
    net-utils/found-addresses
]

import-email: func [
    "Returns an object of a message's header fields and its body (content)."
    text [any-string!]
    /local mark header body message date
] [
    text: form text
    mark: any [find text "^M^/^M^/" find text "^/^/"]
    either mark [
        header: copy/part text mark
        body: copy skip mark either "^M^/^M^/" = copy/part mark 4 [4] [2]
    ] [
        header: text
        body: copy ""
    ]
    message: parse-header net-utils/email-template header
    foreach field [from to cc bcc reply-to] [
        if string? get in message field [
            set in message field parse-email-addrs get in message field
        ]
    ]
    if all [string? message/date date: parse-header-date message/date] [message/date: date]
    message/content: body
    message
]

; ---------------------------------------------------------------- sending

build-attach-body: func [
    "Returns a multipart MIME body of a text and attachments: files, or name and data pairs."
    body [string!]
    files [block!] "Files, or blocks of a file name and its data"
    boundary [string!]
    /local out name data
] [
    out: rejoin [
        "This is a multi-part message in MIME format.^/^/--" boundary
        "^/Content-Type: text/plain; charset=us-ascii^/Content-Transfer-Encoding: 8bit^/^/"
        body "^/"
    ]
    foreach file files [
        either block? file [
            name: form first file
            data: second file
            if not any [binary? data string? data] [data: mold data]
        ] [
            name: form second split-path file
            data: read/binary file
        ]
        name: net-utils/one-line name
        append out rejoin [
            "^/--" boundary "^/Content-Type: application/octet-stream; name=^"" name
            "^"^/Content-Transfer-Encoding: base64^/Content-Disposition: attachment; filename=^""
            name "^"^/^/" net-utils/base64-lines data
        ]
    ]
    append out rejoin ["^/--" boundary "--^/"]
]

resend: func [
    "Sends a message text as it is to an address or a block of addresses."
    to [email! block!]
    from [email!]
    message [any-string!]
    /local port
] [
    port: net-utils/open-mail
    insert port reduce [from either block? to [to] [reduce [to]] form message]
    close port
]

send: func [
    "Sends a message through the SMTP server of the network settings (set-net), with a Date, a Message-ID and MIME attachments."
    address [email! block!] "An address or a block of them (e-mails or strings)"
    message "The text, or any value sent in its molded form"
    /only "Sends one message to every address instead of one each"
    /header "Adds or replaces header fields" header-obj [object!]
    /attach "Attaches files, or blocks of a name and data" files [file! block!]
    /subject "Sets the subject" subj [any-string!]
    /show "Names every address in the To field"
    /local from addresses text boundary fields port to-field out name value lines
] [
    addresses: copy []
    ; an address written as a string is an address too, never silently left out
    foreach item compose [(address)] [
        if string? item [item: to-email trim copy item]
        if email? item [append addresses item]
    ]
    if empty? addresses [net-error "send: no address to send to"]
    if none? system/user/email [use-user-settings]
    from: any [
        all [header in header-obj 'from get in header-obj 'from]
        system/user/email
    ]
    if not from [net-error "send: no sender (set system/user/email or use set-net)"]
    if block? from [from: first from]
    text: either any-string? message [form message] [mold message]
    if not subject [
        lines: parse/all text "^/"
        subj: either empty? lines [""] [copy/part first lines 50]
    ]
    if all [attach file? files] [files: reduce [files]]
    boundary: none
    if attach [
        boundary: join "=_kelpo_" net-utils/unique-text
        text: build-attach-body text files boundary
    ]
    port: net-utils/open-mail
    foreach recipients either only [reduce [addresses]] [addresses] [
        to-field: either any [only show] [addresses] [reduce [recipients]]
        fields: reduce [
            "From" from
            "To" to-field
            "Date" to-idate now
            "Message-ID" rejoin ["<" net-utils/unique-text "@" any [system/network/host "localhost"] ">"]
            "Subject" subj
            "MIME-Version" "1.0"
            "Content-Type" either boundary [
                rejoin ["multipart/mixed; boundary=^"" boundary "^""]
            ] ["text/plain; charset=us-ascii"]
            "X-Mailer" "KELPO"
        ]
        if header [
            foreach word words-of header-obj [
                value: get in header-obj word
                name: form word
                if all [value not find ["content" "from"] name] [
                    either place: find fields name [change next place value] [
                        repend fields [name value]
                    ]
                ]
            ]
        ]
        out: copy ""
        foreach [name value] fields [
            if block? value [
                value: rejoin collect [
                    foreach item value [keep form item keep ", "]
                ]
                clear skip tail value -2
            ]
            append out rejoin [net-utils/one-line name ": " net-utils/one-line value "^/"]
        ]
        append out "^/"
        append out text
        insert port reduce [from either block? recipients [recipients] [reduce [recipients]] out]
    ]
    close port
    exit
]

; ---------------------------------------------------------------- schemes and network

Root-Protocol: make object! [
    scheme: name: host: port-id: user: pass: path: target: proxy: none
    timeout: 12
]

system/schemes: make system/schemes [
    finger: make Root-Protocol [scheme: name: 'finger port-id: 79]
    whois: make Root-Protocol [scheme: name: 'whois port-id: 43]
    daytime: make Root-Protocol [scheme: name: 'daytime port-id: 13]
    smtp: make Root-Protocol [scheme: name: 'smtp port-id: 25]
    esmtp: make Root-Protocol [scheme: name: 'esmtp port-id: 25]
    pop: make Root-Protocol [scheme: name: 'pop port-id: 110]
    imap: make Root-Protocol [scheme: name: 'imap port-id: 143]
    http: make Root-Protocol [scheme: name: 'http port-id: 80]
    ftp: make Root-Protocol [scheme: name: 'ftp port-id: 21]
    nntp: make Root-Protocol [scheme: name: 'nntp port-id: 119]
    https: make Root-Protocol [scheme: name: 'https port-id: 443]
]

system/network/host: func ["Returns the name of this machine."] [read dns://]
system/network/host-address: func ["Returns the address of this machine, or none."] [
    read to url! join "dns://" read dns://
]
