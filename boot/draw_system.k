KELPO [
    title: "Draw System"
]

; The image natives, declared anew with the argument names their handlers read.

draw: native [
    "Paints a block of draw commands into an image and returns the image."
    spec [image! pair!] "The image, or the size of a new one"
    commands [block!] "The draw commands"
]

rgb-to-hsv: native [
    "Converts a colour from red, green and blue to hue, saturation and value."
    rgb [tuple!]
]

hsv-to-rgb: native [
    "Converts a colour from hue, saturation and value to red, green and blue."
    hsv [tuple!]
]
