; The port diagnostics on standard error.
; env: K2_SPEC_DEBUG=1
; env: K2_MODES_DEBUG=1
; env: K2_PORT_DEBUG=1
f: %/tmp/kelpo-ports-debug.txt
write f "abc"
p: open [scheme: 'file path: %/tmp/ target: %kelpo-ports-debug.txt]
; expect stderr: [port] scheme=file host= port=0 path='/tmp/' target='kelpo-ports-debug.txt'
; expect stderr: [port] open file=/tmp/kelpo-ports-debug.txt fd=...
set-modes p [broadcast true]
; expect stderr: [set-modes] n=2 a0=port! a1=block!
; expect stderr: [port] broadcast=1
close p
; expect stderr: [port] close file=/tmp/kelpo-ports-debug.txt fd=...
c: open console://
; expect stderr: [port] scheme=console host= port=0 path='' target=''
delete f
probe exists? f                         ; expect: false
