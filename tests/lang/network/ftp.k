; ftp:// reads, writes, listings and dir? against vsftpd, and against a scripted server
; for the passive-mode answers vsftpd never gives (tests/lang/network/servers.py).
; fixture: servers.py ftp
base: join "ftp://127.0.0.1:" ftp-port
at: func [path] [to-url join base path]

; anonymous: "anonymous" with the password "ftpclient@"
probe read at "/pub/hello.txt"                     ; expect: "Hello^M^/over FTP^/"
probe read/lines at "/pub/hello.txt"               ; expect: ["Hello" "over FTP"]
probe read/binary at "/pub/hello.txt"              ; expect: #{48656C6C6F0D0A6F766572204654500A}
; listings: names with blanks kept, a link by its own name, directories marked
probe sort read at "/pub/"                         ; expect: [%hello.txt %link %"sub dir/"]
; a directory named without its slash: RETR fails, CWD works, the listing comes
probe sort read at "/pub"                          ; expect: [%hello.txt %link %"sub dir/"]
probe find read at "/" %pub/                       ; expect: [%pub/]
probe read at "/pub/missing.txt"                   ; expect: none
probe reduce [dir? at "/pub" dir? at "/pub/hello.txt" dir? at "/"]  ; expect: [true false true]
; exists? and size? ask the server: SIZE for a file, CWD for a folder
foreach path ["/pub/hello.txt" "/pub/missing.txt" "/pub" "/"] [prin [exists? at path size? at path ""]]
print ""                                           ; expect: true 16 false none true none true none
; the root is there only when a server lets us in
probe exists? ftp://127.0.0.1:1/                   ; expect: false

; a file written, appended to and read back; a string from its index, a binary whole
probe (write at "/pub/new.txt" next "xline one^/") = at "/pub/new.txt"  ; expect: true
probe (write/append at "/pub/new.txt" next #{4142}) = at "/pub/new.txt"  ; expect: true
probe read at "/pub/new.txt"                       ; expect: "line one^/AB"
; with /lines each value goes on a line of its own, as a file would hold them
write/lines at "/pub/lines.txt" ["one" 2]
write/append/lines at "/pub/lines.txt" "three"
probe read/lines at "/pub/lines.txt"               ; expect: ["one" "2" "three"]
probe write at "/no-such-dir/x.txt" "x"            ; expect: none
probe write to-url join "ftp://127.0.0.1:" ftp-port "x"  ; expect: none

; passive mode: the address a server names is not used, only its port; EPSV when PASV fails
probe read to-url join "ftp://127.0.0.1:" [elsewhere-port "/f"]  ; expect: "file /f via elsewhere"
probe read to-url join "ftp://127.0.0.1:" [epsv-port "/g"]       ; expect: "file /g via epsv"
; a user and password in the URL log in as that user, percent-decoded
probe read to-url join "ftp://bob%40home:p%20w@127.0.0.1:" [elsewhere-port "/u"]  ; expect: "file /u via elsewhere"
commands: parse/all read join fixture-dir %ftp-elsewhere.log "^/"
probe copy/part commands 4                         ; expect: ["USER anonymous" "PASS ftpclient@" "TYPE I" "PASV"]
probe copy/part find commands "USER bob@home" 2    ; expect: ["USER bob@home" "PASS p w"]
; a transfer the server reports as broken answers none, not the part that came
probe read to-url join "ftp://127.0.0.1:" [epsv-port "/dies"]    ; expect: none
; a block spec with the ftp scheme is read as its URL
probe read compose [scheme: 'ftp host: "127.0.0.1" port-id: (ftp-port) path: %/pub/ target: %hello.txt]  ; expect: "Hello^M^/over FTP^/"

; CR, LF or NUL in a user, password or path are refused before anything is sent
log: join fixture-dir %vsftpd.log
before: length? read log
foreach url [
    "/pub/hello.txt%0D%0ADELE%20/pub/new.txt"
    "/pub/hello.txt%0ADELE /pub/new.txt"
    "/pub/hello.txt%00"
] [probe read at url]
; expect: none
; expect: none
; expect: none
probe read to-url join "ftp://x%0D%0ADELE%20new.txt@127.0.0.1:" [ftp-port "/pub/hello.txt"]  ; expect: none
probe read to-url join "ftp://u:p%0Ax@127.0.0.1:" [ftp-port "/pub/hello.txt"]  ; expect: none
probe write at "/pub/n.txt%0D%0ADELE /pub/new.txt" "x"  ; expect: none
probe dir? at "/pub%0D%0ADELE /pub/new.txt"        ; expect: false
probe read at join "/pub/hello.txt" "^M^/DELE /pub/new.txt"  ; expect: none
probe (length? read log) = before                  ; expect: true
probe read at "/pub/new.txt"                       ; expect: "line one^/AB"
probe find read log "DELE"                         ; expect: none

; a long listing's name is the rest of its line: runs of blanks, tabs and semicolons kept
foreach name ["a%20%20b.txt" "tab%09in.txt" "x;%20y.txt"] [write at join "/pub/" name "odd"]
probe sort read at "/pub/"
; expect: [%"a  b.txt" %hello.txt %lines.txt %link %new.txt %"sub dir/" %"tab^-in.txt" %"x; y.txt"]
probe read at "/pub/a%20%20b.txt"                  ; expect: "odd"
; a machine listing (MLSD): the name follows the first "; ", the type in any case
probe read to-url join "ftp://127.0.0.1:" [epsv-port "/m/"]  ; expect: [%"notes; v2.txt" %"sub  dir/"]

; delete removes a file (DELE) or an empty folder (RMD); what is not there is an error
write at "/pub/gone.txt" "x"
probe (delete at "/pub/gone.txt") = at "/pub/gone.txt"  ; expect: true
probe exists? at "/pub/gone.txt"                   ; expect: false
probe get in disarm try [delete at "/pub/gone.txt"] 'id  ; expect: no-delete
probe get in disarm try [delete http://127.0.0.1:1/x] 'id  ; expect: no-delete

; save writes through the URL's client; a URL no client can write is an error
probe (save at "/pub/saved.txt" [a "b" 1]) = at "/pub/saved.txt"  ; expect: true
probe read at "/pub/saved.txt"                     ; expect: {a "b" 1}
probe get in disarm try [save at "/no-such-dir/x.txt" 1] 'id  ; expect: cannot-open
probe get in disarm try [save http://127.0.0.1:1/x 1] 'arg1  ; expect: "http://127.0.0.1:1/x"
; load reads an ftp:// URL through the FTP client, not over HTTP
probe (load at "/pub/saved.txt") = [a "b" 1]       ; expect: true
probe load at "/pub/missing.txt"                   ; expect: none
