; The error example of docs/guide.md, as it is there, its error line marked for the runner.
half: func [n [integer!]] [n / 2]
half "ten"
; expect error: ** Script error: half expected n argument of type: integer
