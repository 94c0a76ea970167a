; Building a long string by appending pieces.
s: copy ""
repeat i 3400000 [append s "ab" append s i // 10]
print ["checksum" length? s]
