; An empty binary or text has no storage to copy from: converting one passed a null
; pointer to memcpy (undefined behaviour the sanitizer build reports).
probe find to-bitset #{} #"a"           ; expect: none
probe bitset? to-bitset #{}             ; expect: true
e: make error! ""
probe error? e                          ; expect: true
probe get in disarm try [make error! ""] 'id   ; expect: message
probe get in disarm try [make error! next "a"] 'id   ; expect: message
