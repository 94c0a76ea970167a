#!/usr/bin/env python3
"""Real servers on loopback for the network tests, started by run_lang.py's `fixture:`.

  servers.py peers   TCP peers that misbehave: one never reads, one closes mid-transfer,
                     one sends a lone CR
  servers.py http    a small HTTP server (files, redirects, chunked, slow, stalled and large
                     bodies)
  servers.py https   the same over TLS with a certificate from a CA made for this run;
                     with `trusted`, the run trusts that CA (SSL_CERT_FILE)
  servers.py ftp     vsftpd with anonymous access to a folder of files, and a scripted
                     FTP server that names another address in PASV, or offers only EPSV
  servers.py mail    dovecot (POP3 and IMAP) for alice with the password wonder, her
                     mailbox written by the test, and aiosmtpd twice (smtp_server.py):
                     open, and asking for AUTH LOGIN

Each prints `word: value` lines for the script, then `ready`, and serves until it is
stopped. Everything listens on 127.0.0.1 on ports the system picks, and lives in the
current folder (a temporary folder of the runner).
"""
import http.server
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def listener():
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    return server


def serve_forever(server, handle):
    def loop():
        while True:
            connection, _ = server.accept()
            threading.Thread(target=handle, args=(connection,), daemon=True).start()
    threading.Thread(target=loop, daemon=True).start()
    return server.getsockname()[1]


# ---- peers ---------------------------------------------------------------------------

def never_reads(connection):
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    time.sleep(120)


def closes_mid_transfer(connection):
    connection.sendall(b"partial")
    time.sleep(0.2)
    connection.close()


def lone_cr(connection):
    connection.sendall(b"one\rtwo\r\nthree\n")
    time.sleep(0.2)
    connection.close()


def peers():
    sink = listener()
    sink.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    print(f"sink-port: {serve_forever(sink, never_reads)}")
    print(f"closer-port: {serve_forever(listener(), closes_mid_transfer)}")
    print(f"cr-port: {serve_forever(listener(), lone_cr)}")


# ---- http and https ------------------------------------------------------------------

LARGE_SIZE = 3 * 1024 * 1024


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        with open("http.log", "a") as log:
            log.write(f"{self.command} {self.path} UA={self.headers.get('User-Agent')} "
                      f"AE={self.headers.get('Accept-Encoding')} "
                      f"AUTH={self.headers.get('Authorization')}\n")

    def send_body(self, status, body, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_cut_short(self, sent, pause=0):
        """Promises 100000 bytes, sends [sent] of them, waits [pause] seconds and closes."""
        self.send_response(200)
        self.send_header("Content-Length", "100000")
        self.end_headers()
        self.wfile.write(b"x" * sent)
        self.wfile.flush()
        time.sleep(pause)
        self.close_connection = True

    def redirect(self, where):
        self.send_response(302)
        self.send_header("Location", where)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path = self.path
        if path.startswith("/hop/"):
            count = int(path[5:])
            if count > 0:
                return self.redirect(f"/hop/{count - 1}")
            return self.send_body(200, b"landed")
        if path == "/to-file":
            return self.redirect("file:///etc/passwd")
        if path == "/missing":
            return self.send_body(404, b"no such page")
        if path == "/agent":
            return self.send_body(200, self.headers.get("User-Agent", "").encode())
        if path == "/headers":
            seen = f"AE={self.headers.get('Accept-Encoding')} AUTH={self.headers.get('Authorization')}"
            return self.send_body(200, seen.encode())
        if path == "/empty":
            return self.send_body(200, b"")
        if path == "/chunked":
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for part in (b"first ", b"second ", b"third"):
                self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part))
                self.wfile.flush()
            self.wfile.write(b"0\r\n\r\n")
            return None
        if path == "/slow":
            self.send_response(200)
            self.send_header("Content-Length", "10")
            self.end_headers()
            for byte in b"slowly...!":
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(0.05)
            return None
        if path == "/large":
            body = bytes(range(256)) * (LARGE_SIZE // 256)
            return self.send_body(200, body, "application/octet-stream")
        if path == "/dies":
            return self.send_cut_short(1000)
        if path == "/stalls":
            # Half of the body, then nothing until the client gives up.
            return self.send_cut_short(50000, pause=30)
        if path.startswith("/a%20b") or path.startswith("/a b"):
            return self.send_body(200, f"path={path}".encode())
        return super().do_GET()


def serve_http(tls):
    os.makedirs("www", exist_ok=True)
    with open("www/hello.txt", "wb") as out:
        out.write(b"Hello\r\nfrom the server\n")
    with open("www/bytes.bin", "wb") as out:
        out.write(bytes(range(256)))

    def handler(*args, **kwargs):
        return Handler(*args, directory="www", **kwargs)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    if tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain("server.pem", "server.key")
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def make_test_ca():
    """A CA and a server certificate for 127.0.0.1 and localhost, made with openssl."""
    def run(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)
    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
        "/CN=Kelpo test CA", "-keyout", "ca.key", "-out", "ca.pem")
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
        "-keyout", "server.key", "-out", "server.csr")
    with open("server.ext", "w") as ext:
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem")


# ---- ftp -----------------------------------------------------------------------------

def free_port():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


VSFTPD_CONF = """listen=YES
listen_address=127.0.0.1
listen_port={port}
background=NO
anonymous_enable=YES
anon_root={root}/ftp
local_enable=NO
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_umask=022
allow_writeable_chroot=YES
pasv_enable=YES
pasv_address=127.0.0.1
seccomp_sandbox=NO
isolate=NO
isolate_network=NO
secure_chroot_dir={root}/empty
vsftpd_log_file={root}/vsftpd.log
log_ftp_protocol=YES
xferlog_enable=YES
syslog_enable=NO
connect_from_port_20=NO
"""


def serve_vsftpd():
    root = os.getcwd()
    for folder in ("ftp/pub/sub dir", "empty"):
        os.makedirs(folder, exist_ok=True)
    os.chmod("ftp", 0o755)
    os.chmod("ftp/pub", 0o777)
    with open("ftp/pub/hello.txt", "wb") as out:
        out.write(b"Hello\r\nover FTP\n")
    with open("ftp/pub/.dotted", "wb") as out:
        out.write(b".")
    os.symlink("hello.txt", "ftp/pub/link")
    port = free_port()
    with open("vsftpd.conf", "w") as conf:
        conf.write(VSFTPD_CONF.format(port=port, root=root))
    subprocess.Popen(["/usr/sbin/vsftpd", f"{root}/vsftpd.conf"])
    end = time.monotonic() + 20
    while time.monotonic() < end:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return port
        except OSError:
            time.sleep(0.05)
    sys.exit("servers.py: vsftpd did not start")


def scripted_ftp(connection, mode):
    """A small FTP server: `elsewhere` names 127.0.0.2 in PASV while its data port
    listens on 127.0.0.1 only; `epsv` refuses PASV and offers EPSV. Both answer MLSD
    with a machine listing."""
    log = open(f"ftp-{mode}.log", "a")
    control = connection.makefile("rwb", buffering=0)
    data_listener = None

    def reply(text):
        control.write(text.encode() + b"\r\n")

    reply("220 scripted")
    for raw in control:
        line = raw.decode("latin-1").rstrip("\r\n")
        log.write(line + "\n")
        log.flush()
        verb = line.split(" ")[0].upper()
        if verb == "USER":
            reply("331 password")
        elif verb == "PASS":
            reply("230 in")
        elif verb == "TYPE":
            reply("200 type")
        elif verb == "PASV" and mode == "elsewhere":
            data_listener = listener()
            port = data_listener.getsockname()[1]
            reply(f"227 Entering Passive Mode (127,0,0,2,{port // 256},{port % 256})")
        elif verb == "EPSV" and mode == "epsv":
            data_listener = listener()
            reply(f"229 Extended (|||{data_listener.getsockname()[1]}|)")
        elif verb == "RETR" and data_listener and line.endswith("/dies"):
            reply("150 sending")
            data, _ = data_listener.accept()
            data.sendall(b"the first part only")
            data.close()
            reply("426 connection lost")
        elif verb == "MLSD" and data_listener:
            reply("150 listing")
            data, _ = data_listener.accept()
            data.sendall(b"type=cdir; .\r\ntype=file;size=1; notes; v2.txt\r\n"
                         b"Type=Dir;modify=20260101000000; sub  dir\r\n")
            data.close()
            reply("226 done")
        elif verb == "RETR" and data_listener:
            reply("150 sending")
            data, _ = data_listener.accept()
            data.sendall(f"file {line[5:]} via {mode}".encode())
            data.close()
            reply("226 done")
        else:
            reply("502 no")
    connection.close()


def serve_scripted_ftp(mode):
    return serve_forever(listener(), lambda connection: scripted_ftp(connection, mode))


# ---- mail ----------------------------------------------------------------------------

DOVECOT_CONF = """base_dir = {root}/run
state_dir = {root}/state
log_path = {root}/dovecot.log
protocols = imap pop3
listen = 127.0.0.1
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain login
auth_failure_delay = 0
login_trusted_networks = 127.0.0.0/8
default_internal_user = dovecot
default_login_user = dovenull
passdb {{
  driver = passwd-file
  args = scheme=PLAIN username_format=%u {root}/passwd
}}
userdb {{
  driver = static
  args = uid={uid} gid={gid} home={root}/home/%u
}}
mail_location = mbox:~/mail:INBOX=~/inbox
service imap-login {{
  chroot =
  inet_listener imap {{
    address = 127.0.0.1
    port = {imap}
  }}
  inet_listener imaps {{
    port = 0
  }}
}}
service pop3-login {{
  chroot =
  inet_listener pop3 {{
    address = 127.0.0.1
    port = {pop3}
  }}
  inet_listener pop3s {{
    port = 0
  }}
}}
service anvil {{
  chroot =
}}
"""


def wait_for_port(port, what):
    end = time.monotonic() + 20
    while time.monotonic() < end:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    sys.exit(f"servers.py: {what} did not start")


def serve_dovecot():
    """Dovecot as the mail user `nobody`; the mailbox is an mbox file the test writes."""
    root = os.getcwd()
    os.chmod(root, 0o755)
    for folder in ("run", "state", "home/alice/mail"):
        os.makedirs(folder, exist_ok=True)
    with open("passwd", "w") as out:
        out.write("alice:{PLAIN}wonder\n")
    open("home/alice/inbox", "w").close()
    uid, gid = 65534, 65534
    for folder, _, files in os.walk("home"):
        for name in [folder] + [os.path.join(folder, f) for f in files]:
            os.chown(name, uid, gid)
    imap, pop3 = free_port(), free_port()
    with open("dovecot.conf", "w") as conf:
        conf.write(DOVECOT_CONF.format(root=root, uid=uid, gid=gid, imap=imap, pop3=pop3))
    subprocess.Popen(["/usr/sbin/dovecot", "-F", "-c", f"{root}/dovecot.conf"])
    wait_for_port(imap, "dovecot")
    wait_for_port(pop3, "dovecot")
    return imap, pop3


def serve_smtp(*options):
    port = free_port()
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "smtp_server.py"),
                               str(port), *options], stdout=subprocess.PIPE,
                              stderr=open("smtp-server.err", "a"))
    if server.stdout.readline().strip() != b"ready":
        sys.exit("servers.py: aiosmtpd did not start")
    return port


def main():
    for kind in sys.argv[1:]:
        if kind == "peers":
            peers()
        elif kind == "http":
            print(f"http-port: {serve_http(False)}")
        elif kind == "https":
            make_test_ca()
            print(f"https-port: {serve_http(True)}")
            print(f"test-ca: %{os.getcwd()}/ca.pem")
            if "trusted" in sys.argv:
                print(f"env SSL_CERT_FILE={os.getcwd()}/ca.pem")
        elif kind == "ftp":
            print(f"ftp-port: {serve_vsftpd()}")
            print(f"elsewhere-port: {serve_scripted_ftp('elsewhere')}")
            print(f"epsv-port: {serve_scripted_ftp('epsv')}")
        elif kind == "mail":
            imap, pop3 = serve_dovecot()
            print(f"imap-port: {imap}")
            print(f"pop-port: {pop3}")
            print(f"mailbox: %{os.getcwd()}/home/alice/inbox")
            print(f"smtp-port: {serve_smtp()}")
            print(f"login-smtp-port: {serve_smtp('login')}")
        elif kind != "trusted":
            sys.exit(f"servers.py: unknown server {kind}")
    print("ready", flush=True)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
