; TCP and UDP ports talking to each other in one script, and the dns:// reader.
server: open tcp://:
probe integer? server/port-id                     ; expect: true
probe server/port-id = server/local-port         ; expect: true
here: join "tcp://127.0.0.1:" server/port-id
client: open to-url here
peer: first server
probe reduce [client/remote-ip client/host client/remote-port = server/port-id]  ; expect: [127.0.0.1 127.0.0.1 true]
probe reduce [peer/remote-ip peer/remote-port = client/local-port]  ; expect: [127.0.0.1 true]
probe reduce [query client  query server  client/state/flags  server/state/flags]  ; expect: [false false 524803 4719107]

; a name with IPv6 and IPv4 addresses connects over IPv4
by-name: open to-url join "tcp://localhost:" server/port-id
probe by-name/remote-ip                            ; expect: 127.0.0.1
close by-name
close first server

; what one side inserts the other copies; /part keeps the surplus for the next read
insert client "0123456789"
probe client/state/outBuffer                       ; expect: #{30313233343536373839}
wait peer
probe copy/part peer 3                             ; expect: "012"
probe copy/part peer 4                             ; expect: "3456"
probe copy peer                                    ; expect: "789"
write peer "^(tab)end"
probe copy/part client -1                          ; expect: "^-end"

; read-io and write-io clamp their counts to what exists
probe write-io client "abcdef" 1000                ; expect: 6
buffer: copy #{}
probe read-io peer buffer 2                        ; expect: 2
probe read-io peer buffer 100000000                ; expect: 4
probe buffer                                       ; expect: #{616263646566}
probe write-io client "abc" -5                     ; expect: 0

; binary and lines modes
set-modes peer [binary true]
insert client "xyz"
probe copy peer                                    ; expect: #{78797A}
set-modes peer [binary false lines true]
probe get-modes peer 'lines                        ; expect: true
insert client "one^M^/two^/three"
probe copy peer                                    ; expect: ["one" "two" "three"]
insert peer "line"
probe copy client                                  ; expect: "line^M^/"
set-modes client [no-delay true keep-alive true reuse-addr false]
probe get in disarm try [set-modes client [no-delay: true]] 'arg1  ; expect: no-delay:

; wait on several ports: the ready ones, and none when the time passes
insert client "ping"
probe same? peer wait [client peer 5]              ; expect: true
ready: wait/all [peer client 5]
probe reduce [length? ready  same? first ready peer]  ; expect: [1 true]
copy peer
probe wait [client peer 0.05]                      ; expect: none

; a quiet port: no-data without /part, none with it, after the port's own timeout
client/timeout: 0.1
probe copy/part client 5                           ; expect: none
e: disarm try [copy client]
probe reduce [e/id e/type]                         ; expect: [no-data access]
server/timeout: 0:00:00.1
probe first server                                 ; expect: none

; the peer goes away: sends fail with an error (and no signal ends the process), reads
; answer none for good
close peer
e: disarm try [loop 50 [insert client "after" wait 0.01]]
probe e/id                                         ; expect: cannot-send
probe copy client                                  ; expect: none
probe copy client                                  ; expect: none
close client
close client
probe copy client                                  ; expect: none
close server
e: disarm try [open to-url here]
probe reduce [e/id e/arg1]                         ; expect: [cannot-connect "127.0.0.1"]

; UDP: a bound port, a port with a peer, empty datagrams are empty reads
inbox: open/binary udp://:
probe inbox/port-id = inbox/local-port             ; expect: true
sender: open to-url join "udp://127.0.0.1:" inbox/port-id
insert sender ""
probe copy inbox                                   ; expect: #{}
insert sender "datagram"
probe copy/part inbox 4                            ; expect: #{64617461}
probe copy inbox                                   ; expect: #{6772616D}
insert sender "still open"
probe copy inbox                                   ; expect: #{7374696C6C206F70656E}
probe write-io sender "abc" 99                     ; expect: 3
probe read-io inbox b: copy "" 2                   ; expect: 2
probe b                                            ; expect: "ab"
insert inbox "nobody to send to"
probe inbox/state/outBuffer                        ; expect: #{}
inbox/timeout: 0.1
probe copy/part inbox 10                           ; expect: none
close inbox
close sender

; dns://
; wait polls descriptors past 1024 as well
many: collect [loop 1100 [keep open udp://:]]
last-port: last many
sender: open to-url join "udp://127.0.0.1:" last-port/port-id
insert sender "far"
probe same? last-port wait reduce [first many last-port 5]  ; expect: true
probe copy last-port                               ; expect: "far"
close sender
; every port of the block is waited on, the hundredth as well as the first
sender: open to-url join "udp://127.0.0.1:" many/100/port-id
insert sender "hundredth"
probe same? many/100 wait append copy/part many 100 5  ; expect: true
probe copy many/100                                ; expect: "hundredth"
foreach port many [close port]
close sender

probe read dns://localhost                         ; expect: "127.0.0.1"
probe read dns://127.0.0.1                         ; expect: "127.0.0.1"
probe (read dns://) = trim read %/proc/sys/kernel/hostname  ; expect: true
; an IPv6 address, bracketed or bare, is a name of its own, not the local host's
foreach name ["dns://[::1]" "dns://[::1]:53" "dns://::1" "dns://[127.0.0.1]:80"] [prin [read to-url name ""]]
print ""                                           ; expect: ::1 ::1 ::1 127.0.0.1
; a spec's IPv6 host keeps its colons apart from the port's
probe read [scheme: 'dns host: "::1" port-id: 53]  ; expect: "::1"
probe get in disarm try [open to-url "tcp://[::1]:9"] 'arg1  ; expect: "::1"
