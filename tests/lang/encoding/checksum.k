; checksum in every mode. MD5 vectors from RFC 1321, SHA-1 from FIPS 180-1, HMAC from
; RFC 2202, the Internet checksum from RFC 1071.
probe checksum/method "" 'md5           ; expect: #{D41D8CD98F00B204E9800998ECF8427E}
probe checksum/method "a" 'md5          ; expect: #{0CC175B9C0F1B6A831C399E269772661}
probe checksum/method "abc" 'md5        ; expect: #{900150983CD24FB0D6963F7D28E17F72}
probe checksum/method "message digest" 'md5 ; expect: #{F96B697D7CB7938D525A2F31AAF161D0}
probe checksum/method "abcdefghijklmnopqrstuvwxyz" 'md5 ; expect: #{C3FCD3D76192E4007DFB496CCA67E13B}
probe checksum/method next "xabc" 'MD5  ; expect: #{900150983CD24FB0D6963F7D28E17F72}

probe checksum/secure "abc"             ; expect: #{A9993E364706816ABA3E25717850C26C9CD0D89D}
probe checksum/method "abc" 'sha1       ; expect: #{A9993E364706816ABA3E25717850C26C9CD0D89D}
probe checksum/secure "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq" ; expect: #{84983E441C3BD26EBAAE4AA1F95129E5E54670F1}
probe checksum/secure head insert/dup copy "" "a" 1000000 ; expect: #{34AA973CD4C4DAA4F61EEB2BDBAD27316534016F}

probe checksum/key/method "Hi There" #{0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B} 'md5 ; expect: #{9294727A3638BB1C13F48EF8158BFC9D}
probe checksum/key/method "what do ya want for nothing?" "Jefe" 'md5 ; expect: #{750C783E6AB0B503EAA86E310A5DB738}
big-key: head insert/dup copy #{} #{AA} 80
probe checksum/key/method "Test Using Larger Than Block-Size Key - Hash Key First" big-key 'md5 ; expect: #{6B1AB7FE4BD7BF8F0B62E6CE61B9D0CD}
probe checksum/key "Hi There" #{0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B} ; expect: #{B617318655057264E28BC0B6FB378C8EF146BE00}
probe checksum/key "what do ya want for nothing?" "Jefe" ; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}
probe checksum/key "Test Using Larger Than Block-Size Key - Hash Key First" big-key ; expect: #{AA4AE5E15272D00E95705637CE8A3B55ED402112}
probe checksum/key/method/secure "what do ya want for nothing?" "Jefe" 'md5 ; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}

probe checksum/tcp #{0001F203F4F5F6F7}  ; expect: 8717
probe checksum/tcp #{01}                ; expect: 65279
probe checksum/tcp #{FFFF}              ; expect: 0
probe checksum/tcp ""                   ; expect: 65535

; the 24-bit CRC (its table gives the standard CRC-24 check value 21CF02 for "123456789"
; from that standard's own start value; this one starts from the length and first byte)
probe checksum ""                       ; expect: 0
probe checksum "a"                      ; expect: 9657536
probe checksum "123456789"              ; expect: 12110625
probe checksum #{313233343536373839}    ; expect: 12110625

; the table hash folds letter case
probe checksum/hash "abc" 1000          ; expect: 822
probe checksum/hash "ABC" 1000          ; expect: 822
probe checksum/hash "The quick brown fox jumps over the lazy dog" 65536 ; expect: 49957
probe checksum/hash "abc" 1             ; expect: 0

show: func [e] [e: disarm e reduce [e/id e/arg1 e/arg2 e/arg3]]
probe show try [checksum 1]             ; expect: [expect-arg checksum data [any-string!]]
probe show try [checksum/method "a" "md5"]  ; expect: [expect-arg checksum word [word!]]
probe show try [checksum/method "a" 'sha256] ; expect: [invalid-arg sha256 none none]
probe show try [checksum/key "a" 1]     ; expect: [expect-arg checksum key-value [any-string!]]
probe show try [checksum/hash "a" "10"] ; expect: [expect-arg checksum size [integer!]]
