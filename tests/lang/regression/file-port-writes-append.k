; A port opened on an existing file without /seek or /direct wrote at the start of the
; file, over what it held ("abcdef" and "XY" gave "XYcdef"); such writes now go at the
; end. /new still starts empty, and /seek and /direct still write at their position.
; temp-dir
f: %log.txt
write f "abcdef"
p: open f
insert p "XY"
close p
probe read f                            ; expect: "abcdefXY"
p: open/write f
insert p "12"
write p "34"
close p
probe read f                            ; expect: "abcdefXY1234"
p: open/read/write f
insert p "!"
probe copy/part p 3                     ; expect: "abc"
close p
probe read f                            ; expect: "abcdefXY1234!"
p: open/lines f
insert p "line"
close p
probe read/binary f                     ; expect: #{616263646566585931323334216C696E650D0A}
p: open/new f
insert p "new"
close p
probe read f                            ; expect: "new"
p: open/direct f
insert p "N"
close p
probe read f                            ; expect: "New"
