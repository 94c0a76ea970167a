; The system object: the fourth section of the main boot script.
System: make object! [
    version: none ; the version fields are set at start-up from host/version.h
    build: none
    product: 'core
    core: none
    platform: 0.3.1
    words: none
    license: none
    options: make object! [
        home: "./"
        script: none
        args: []
        boot: none
        quiet: false
        binary-base: 16
    ]
    user: make object! [
        name: none
        email: none
    ]
    script: make object! [
        title: "Untitled"
        header: none
        parent: none
        path: %./
        args: []
    ]
    standard: make object! [
        script: [title: "Untitled" date: none name: none version: none file: none author: none]
        error: make object! [
            code: 0 type: 'user id: 'error arg1: arg2: arg3: near: where: none
        ]
        port: none
        face: none
        feel: none
        para: make object! [
            origin: 2x2 margin: 2x2 indent: 0x0 tabs: 40 wrap?: true scroll: 0x0
        ]
        font: make object! [
            name: "DejaVu Sans" style: none size: 12 color: 0.0.0 offset: 2x2
            space: 0x0 align: 'center valign: 'center shadow: none
        ]
        sound: make object! [
            type: 'wave rate: 44100 channels: 1 bits: 16 volume: 1.0 data: none
        ]
    ]
    schemes: make object! [
        default: make object! [host: none port-id: none user: none pass: none]
    ]
    network: make object! [
        host: none
        host-address: none
    ]
    view: make object! [
        screen-face: make object! [
            pane: []
            size: 1024x768
            offset: 0x0
        ]
        focal-face: none
        caret: none
        vld: none
    ]
]
