; Key/value lookups: select on a block of 64 pairs.
table: copy []
repeat i 64 [append table to word! join "key" i append table i * i]
keys: copy []
repeat i 64 [append keys to word! join "key" i]
total: 0
loop 135000 [foreach k keys [total: total + select table k]]
print ["checksum" total]
