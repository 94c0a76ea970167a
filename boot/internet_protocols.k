KELPO [
    title: "Internet Protocols"
]
