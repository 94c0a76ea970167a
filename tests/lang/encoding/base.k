; enbase and debase in bases 64, 16 and 2 (RFC 4648 vectors), and dehex.
probe enbase ""                         ; expect: ""
probe enbase "f"                        ; expect: "Zg=="
probe enbase "fo"                       ; expect: "Zm8="
probe enbase "foo"                      ; expect: "Zm9v"
probe enbase "foob"                     ; expect: "Zm9vYg=="
probe enbase "fooba"                    ; expect: "Zm9vYmE="
probe enbase "foobar"                   ; expect: "Zm9vYmFy"
probe enbase #{FBFF}                    ; expect: "+/8="
probe enbase/base "foobar" 16           ; expect: "666F6F626172"
probe enbase/base "a" 2                 ; expect: "01100001"
probe enbase/base "a" 8                 ; expect: "YQ=="
probe enbase next "xabc"                ; expect: "YWJj"
probe enbase next #{0001}               ; expect: "AAE="
probe enbase 12                         ; expect: ""

probe debase "Zm9vYmFy"                 ; expect: #{666F6F626172}
probe debase "Zm9vYmE="                 ; expect: #{666F6F6261}
probe debase "Zm9v^/YmE="               ; expect: #{666F6F6261}
probe debase "YW Jj"                    ; expect: #{616263}
probe debase "+/8="                     ; expect: #{FBFF}
probe debase "Z"                        ; expect: #{}
probe debase "!!!"                      ; expect: #{}
probe debase/base "666f6F" 16           ; expect: #{666F6F}
probe debase/base "61 62^/63" 16        ; expect: #{616263}
probe debase/base "6" 16                ; expect: #{}
probe debase/base "01100001 0110" 2     ; expect: #{61}
probe debase 5                          ; expect: #{}

; round trips through every base
bytes: #{00017F80FEFF}
probe debase enbase bytes               ; expect: #{00017F80FEFF}
probe debase/base enbase/base bytes 16 16   ; expect: #{00017F80FEFF}
probe debase/base enbase/base bytes 2 2     ; expect: #{00017F80FEFF}
probe enbase/base debase/base "DEADBEEF" 16 16  ; expect: "DEADBEEF"

probe dehex "a%20b"                     ; expect: "a b"
probe dehex "%4a%4B"                    ; expect: "JK"
probe dehex "100%"                      ; expect: "100%"
probe dehex "%2"                        ; expect: "%2"
probe dehex "%zz+x"                     ; expect: "%zz+x"
probe dehex next "x%41"                 ; expect: "A"
probe dehex 12                          ; expect: 12
