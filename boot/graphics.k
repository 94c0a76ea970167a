KELPO [
    title: "Graphics"
]
