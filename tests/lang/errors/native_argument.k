; A native that rejects an argument is named on the error line, as always; the lines
; after it say which argument and what it takes.
result: none
show: func [r] [disarm r]
show result
; expect error: ** Script error: disarm
; expect stderr: ** Where: disarm
; expect stderr: ** Argument: error takes error!
; expect stderr: ** Near: disarm r
; expect stderr: ** At: line 4 of native_argument.k, in show
; expect stderr: ** From: line 5 of native_argument.k
