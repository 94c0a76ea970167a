; --version prints the banner, then the version line.
; no-script
; args: --version
; expect: KELPO/Vado 2.7.8.3.1 (zido34-2026-11-29)
