; https:// with a certificate from a CA made for this run, trusted for this run only:
; the fixture sets SSL_CERT_FILE to that CA for the interpreter it starts.
; fixture: servers.py https trusted
base: join "https://127.0.0.1:" https-port
probe read to-url join base "/hello.txt"           ; expect: "Hello^M^/from the server^/"
probe read to-url join base "/hop/3"               ; expect: "landed"
probe length? read/binary to-url join base "/large"  ; expect: 3145728
; the certificate names 127.0.0.1 and localhost, nothing else
probe read to-url join "https://localhost:" [https-port "/agent"]  ; expect: "KELPO2-clone/1.0"
