; Near shows the whole failing expression, operators included, from its start.
total: 0
add-all: func [values] [
    foreach v values [total: total + v / 0]
]
add-all [1]
; expect error: ** Script error: divide-by-zero
; expect stderr: ** Near: total + v / 0
; expect stderr: ** At: line 4 of near_expression.k, in add-all
; expect stderr: ** From: line 6 of near_expression.k
