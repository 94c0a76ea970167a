; Money past its range ($922337203685477.5807 either way) is an out-of-range error: a
; sum, product, quotient, negation or rounding that overflowed wrapped to a wrong sign
; or stuck at the limit, and looked like a right amount.
big: $900000000000000
probe big + $22337203685477.58          ; expect: $922337203685477.58
cases: [
    [big + big] [big - negate big] [big * 20] [20 * big] [big * 20.0] [$1 * 1e30]
    [$1 / 1e-30] [1e30 + $1] [1e30 - $1] [$1 + 1e30] [big + 30000000000000]
    [negate -$922337203685477.5808] [absolute -$922337203685477.5808]
    [round $922337203685477.58] [round/to $922337203685477.58 $10]
    [round/to $922337203685477.58 10.0]
]
foreach expr cases [
    e: try expr
    print [mold expr either error? e [get in disarm e 'id] [mold e]]
]
; expect: [big + big] out-of-range
; expect: [big - negate big] out-of-range
; expect: [big * 20] out-of-range
; expect: [20 * big] out-of-range
; expect: [big * 20.0] out-of-range
; expect: [$1.00 * 1e+30] out-of-range
; expect: [$1.00 / 1e-30] out-of-range
; expect: [1e+30 + $1.00] out-of-range
; expect: [1e+30 - $1.00] out-of-range
; expect: [$1.00 + 1e+30] out-of-range
; expect: [big + 30000000000000] out-of-range
; expect: [negate -$922337203685477.58] out-of-range
; expect: [absolute -$922337203685477.58] out-of-range
; expect: [round $922337203685477.58] out-of-range
; expect: [round/to $922337203685477.58 $10.00] out-of-range
; expect: [round/to $922337203685477.58 10.0] out-of-range
probe error? try [big + big]            ; expect: true
probe -$922337203685477.5808 + $1       ; expect: -$922337203685476.58
probe $1000000.50 * 3                   ; expect: $3000001.50
probe round/to $10.555 $0.01            ; expect: $10.56
