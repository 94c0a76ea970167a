; Allocates and drops 2.4 million strings and blocks; memory must stay bounded.
kept: 0
repeat i 2400000 [
    s: join "item" i
    b: reduce [s i]
    kept: kept + length? s
]
print ["checksum" kept]
