#!/usr/bin/python3
"""aiosmtpd on loopback for the mail tests: `smtp_server.py PORT [login]`.

Each message received is written byte for byte to mail-N.eml (login-N.eml with `login`)
in the current folder, and its envelope to smtp.log; past 100 recipients a
transaction it answers 452. With `login`, the server asks for authentication as alice with
the password wonder and does not offer AUTH PLAIN, so clients must fall back to LOGIN.
"""
import sys
import time
import warnings

warnings.simplefilter("ignore")

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Recorder:
    count = 0
    prefix = "mail"

    # At most 100 recipients a transaction, as many servers take.
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if len(envelope.rcpt_tos) >= 100:
            return "452 4.5.3 Too many recipients"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        Recorder.count += 1
        with open(f"{Recorder.prefix}-{Recorder.count}.eml", "wb") as out:
            out.write(envelope.original_content)
        with open("smtp.log", "a") as log:
            log.write(f"MAIL FROM {envelope.mail_from} RCPT TO {' '.join(envelope.rcpt_tos)}\n")
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    ok = data.login == b"alice" and data.password == b"wonder"
    with open("smtp.log", "a") as log:
        log.write(f"AUTH {mechanism} {'ok' if ok else 'refused'}\n")
    return AuthResult(success=ok, handled=False)


def main():
    port, login = int(sys.argv[1]), "login" in sys.argv
    options = {}
    if login:
        Recorder.prefix = "login"
        options = dict(authenticator=authenticate, auth_require_tls=False,
                       auth_required=True, auth_exclude_mechanism=["PLAIN"])
    controller = Controller(Recorder(), hostname="127.0.0.1", port=port, **options)
    controller.start()
    print("ready", flush=True)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
