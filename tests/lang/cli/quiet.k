; -q alone: the banner, no prompt, status 0.
; no-script
; args: -q
