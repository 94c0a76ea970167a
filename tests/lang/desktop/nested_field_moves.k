; A field in a panel inside a panel goes where its panel is moved to once that is shown:
; a timer moves the inner panel down, and a click there types into the field.
; display: xvfb
; drive: window KELPO - Nest
; drive: pixel 100 80 255.255.255
; drive: click 100 80
; drive: type moved
; drive: key Return
; drive: gone
ticks: 0
win: layout [
    p: panel 200x100 [
        origin 0x0
        sub: panel 180x40 [origin 0x0 f: field 150x24 [print mold f/text unview/all]]
    ]
    sensor 1x1 rate 20 feel [
        engage: func [face action event] [
            if action = 'time [
                ticks: ticks + 1
                if ticks = 3 [sub/offset: 0x50 face/rate: none show sub]
            ]
        ]
    ]
]
view/title win "Nest"
; expect: "moved"
