; An uncaught error shows, after its error line, the function and expression concerned
; and the lines that led there, innermost first.
account: make object! [
    balance: $0
    deposit: func [amount [money!]] [balance: balance + amount]
]
pay: func [what] [
    account/deposit what
]
settle: func [bills] [
    foreach bill bills [
        pay bill
    ]
]
settle [$1 $2]
print account/balance                  ; expect: $3.00
settle [$5 "ten"]
; expect error: ** Script error: deposit expected amount argument of type: money
; expect stderr: ** Where: deposit
; expect stderr: ** Near: account/deposit what
; expect stderr: ** At: line 8 of traceback.k, in pay
; expect stderr: ** From: line 12 of traceback.k, in settle
; expect stderr: ** From: line 17 of traceback.k
