; A conversion error that nothing catches names the conversion and the text.
print to integer! "7"                   ; expect: 7
to integer! "seven"                     ; expect error: ** Script error: invalid-arg to-integer seven
