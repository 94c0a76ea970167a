KELPO [
    title: "Mezzanine Extensions"
]
