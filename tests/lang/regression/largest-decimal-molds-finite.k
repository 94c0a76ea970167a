; The largest decimals mold to text that reads back as themselves, not as infinity:
; fifteen digits would round them up past the largest double.
print mold 1.7976931348623157e308                     ; expect: 1.7976931348623157e+308
print mold -1.7976931348623157e308                    ; expect: -1.7976931348623157e+308
print 1.7976931348623157e308 = load mold 1.7976931348623157e308   ; expect: true
print mold 1.5e308                                    ; expect: 1.5e+308
