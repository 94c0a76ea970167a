; Check boxes and radio buttons keep their state in data; a radio button clicked clears
; the other radio buttons of its window.
; display: xvfb
; drive: window KELPO - Choices
; drive: click 20 20
; drive: click 20 50
; drive: click 20 80
; drive: click 150 20
; drive: gone
report: does [
    print [win/pane/1/data win/pane/2/data win/pane/3/data]
]
win: make face [
    text: "Choices" size: 200x110
    pane: reduce [
        make face [style: 'check offset: 10x10 size: 100x20 text: "Check" data: false action: [report]]
        make face [style: 'radio offset: 10x40 size: 100x20 text: "One" state: true action: [report]]
        make face [style: 'radio offset: 10x70 size: 100x20 text: "Two" action: [report]]
        make face [style: 'button offset: 120x10 size: 60x24 text: "Done" action: [unview/only win]]
    ]
]
view win
; expect: true true false
; expect: true true false
; expect: true false true
