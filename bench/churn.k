; Allocates and drops a million strings and blocks; memory must stay bounded.
kept: 0
repeat i 1000000 [
    s: join "item" i
    b: reduce [s i]
    kept: kept + length? s
]
print ["checksum" kept]
