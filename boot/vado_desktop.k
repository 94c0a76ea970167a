KELPO [
    title: "Vado Desktop"
]

; ---- The network cache: read-thru and its kin ----
