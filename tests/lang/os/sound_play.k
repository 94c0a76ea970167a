; Real playback through ALSA: the default device of this configuration writes what it
; plays to a file, so the samples there are the samples played.
; env: ALSA_CONFIG_PATH=alsa_file.conf
out: %/tmp/kelpo-os-sound-play.raw
le16: func [n] [append append copy #{} to-char n // 256 to-char (to-integer n / 256) // 256]
le32: func [n] [join le16 n // 65536 le16 to-integer n / 65536]
wave: func [rate channels bits samples] [
    rejoin [#{52494646} le32 0 #{57415645} #{666D7420} le32 16 le16 1 le16 channels
        le32 rate le32 0 le16 0 le16 bits #{64617461} le32 length? samples samples]
]
ramp: func [count /local bytes] [
    bytes: copy #{}
    repeat i count [append bytes to-char i // 251]
    bytes
]
port: open sound://

; WAVE bytes are decoded and played; the script may change its binary at once, since
; the player plays its own copy
samples: ramp 4000
played: copy samples
insert port wave 8000 1 16 samples
probe port/state                                      ; expect: 250
change samples #{FFFFFFFF}
wait port
probe (read/binary out) = played                      ; expect: true

; a sound object, stereo 8-bit
samples: ramp 3000
insert port make system/standard/sound [rate: 11025 channels: 2 bits: 8 data: samples]
wait port
probe (read/binary out) = samples                     ; expect: true

; a new sound stops the one playing and plays whole
insert port wave 8000 1 16 ramp 16000
insert port wave 8000 1 16 ramp 200
wait port
probe (read/binary out) = ramp 200                    ; expect: true
; close stops playing and forgets the playing time
insert port wave 8000 2 16 ramp 64000
close port
probe port/state                                      ; expect: none
