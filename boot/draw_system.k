KELPO [
    title: "Draw System"
]
