; Recursion over the one frame of a function, and frames restored afterwards.
fact: func [n] [either n = 0 [1] [n * fact n - 1]]
print fact 20                   ; expect: 2432902008176640000

count: func [n /local inner] [inner: n if n > 0 [count n - 1] inner]
print count 5                   ; expect: 5

; The frame holds none again after the outermost call.
frame-word: func [n] [[n]]
w: first frame-word 7
probe get w                     ; expect: none

; An error leaving a recursion restores the live caller's arguments.
probe-depth: func [n] [
    if n = 3 [try [probe-depth 100]]
    if n = 100 [1 / 0]
    if n < 3 [probe-depth n + 1]
    n
]
print probe-depth 1             ; expect: 1

; return and exit end the body; break passes through the call to the loop.
early: func [] [return 3 4]
print early                     ; expect: 3
quits: func [] [exit 4]
probe quits                     ; expect: none
stopper: func [] [break]
print loop 5 [stopper 1]        ; expect: none

; Arguments and refinements reach their slots, a repeated name its newest one.
twice: func [a a] [a]
print twice 1 2                 ; expect: 2
flags: func [a /r b /s] [reduce [a r b s]]
probe flags 1                   ; expect: [1 none none none]
probe flags/s/r 1 2             ; expect: [1 true 2 true]
