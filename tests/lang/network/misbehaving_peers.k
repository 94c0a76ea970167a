; Sockets against peers that misbehave (tests/lang/network/servers.py).
; fixture: servers.py peers
to-port: func [number] [open to-url join "tcp://127.0.0.1:" number]

; a peer that accepts and never reads: the send fails within its limit, with an error
sink: to-port sink-port
big: head insert/dup copy "" "0123456789abcdef" 4194304
e: disarm try [insert sink big]
probe reduce [e/id e/arg1]                          ; expect: [cannot-send "127.0.0.1"]
probe (length? sink/state/outBuffer) < length? big  ; expect: true
close sink

; a peer that closes mid-transfer: what came, then none and the port at its end
closer: to-port closer-port
probe copy closer                                   ; expect: "partial"
probe copy closer                                   ; expect: none
probe read-io closer copy "" 10                     ; expect: 0
close closer

; a lone CR is data, not a line end
cr: open/lines to-url join "tcp://127.0.0.1:" cr-port
wait cr
wait 0.3
probe copy cr                                       ; expect: ["one^Mtwo" "three"]
close cr
