KELPO [
    title: "Vado Desktop"
]
