; no-script
; args: -s no-such-script.k
; expect error: ** Script error: cannot-open no-such-script.k
