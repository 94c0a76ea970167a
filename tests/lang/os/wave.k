; WAVE images to sound objects: chunks walked in any order, sizes cut to what is there,
; odd sizes padded; no data chunk, no rate or channels, or no RIFF WAVE header: no sound.
; The sound port plays on a machine with no sound device at all.
; env: ALSA_CONFIG_PATH=alsa_none.conf
le16: func [n] [append append copy #{} to-char n // 256 to-char (to-integer n / 256) // 256]
le32: func [n] [join le16 n // 65536 le16 to-integer n / 65536]
chunk: func [name body /size n] [rejoin [to-binary name le32 any [n length? body] body]]
fmt: func [rate channels bits] [
    chunk "fmt " rejoin [le16 1 le16 channels le32 rate le32 0 le16 0 le16 bits]
]
riff: func [chunks] [rejoin [#{52494646} le32 0 #{57415645} rejoin chunks]]
show: func [bytes /local s] [
    s: load bytes
    either object? s [print [s/type s/rate s/channels s/bits s/volume mold s/data]] [print "not a sound"]
]

show riff [fmt 44100 2 16 chunk "data" #{01020304}]   ; expect: sound 44100 2 16 0.5 #{01020304}
; data before fmt, an odd-sized chunk padded to an even size between them
show riff [chunk "data" #{0A0B} chunk "LIST" #{414243} #{00} fmt 8000 1 8]
; expect: sound 8000 1 8 0.5 #{0A0B}
; a data chunk whose size runs past the end keeps what arrived
show riff [fmt 8000 1 16 chunk/size "data" #{01020304} 1000]
; expect: sound 8000 1 16 0.5 #{01020304}
; an odd data chunk last, its pad byte missing
show riff [fmt 8000 1 8 chunk "data" #{010203}]       ; expect: sound 8000 1 8 0.5 #{010203}
show riff [fmt 8000 1 16]                             ; expect: not a sound
show riff [fmt 0 1 16 chunk "data" #{0102}]           ; expect: not a sound
show riff [fmt 8000 0 16 chunk "data" #{0102}]        ; expect: not a sound
; a fmt chunk shorter than 16 bytes says nothing
show riff [chunk "fmt " #{0100010040} chunk "data" #{0102}]   ; expect: not a sound
; an empty data chunk is still a sound, one that plays nothing
show riff [fmt 8000 1 16 chunk "data" #{}]            ; expect: sound 8000 1 16 0.5 #{}
; a chunk header cut short ends the walk
show join riff [fmt 8000 1 16 chunk "data" #{0102}] #{6461}   ; expect: sound 8000 1 16 0.5 #{0102}
show #{5249464600000000574156}                       ; expect: not a sound
; bytes that are no sound load as they are
probe load #{524946460000000041564920666D742010000000}  ; expect: #{524946460000000041564920666D742010000000}

; load of a WAVE file, and the playing time a sound port works out
write/binary %/tmp/kelpo-os-wave.wav riff [fmt 44100 2 16 chunk "data" head insert/dup copy #{} #{00} 176400]
sound: load %/tmp/kelpo-os-wave.wav
print [sound/rate sound/channels sound/bits length? sound/data]   ; expect: 44100 2 16 176400
port: open sound://
; no device: nothing plays, nothing is reported, the script goes on
insert port sound
probe port/state                                      ; expect: 1000
probe same? port/data sound/data                      ; expect: true
insert port riff [fmt 8000 1 8 chunk "data" #{80808080}]
probe port/state                                      ; expect: 0
; bits that are not whole bytes, or an object with no samples: nothing to time
insert port make sound [bits: 4]
probe port/state                                      ; expect: 0
insert port make object! [rate: 8000 data: #{0000000000000000}]
probe port/state                                      ; expect: 0
close port
probe port/state                                      ; expect: none
