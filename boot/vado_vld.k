KELPO [
    title: "Vado and VLD"
]

view?: face?: true
