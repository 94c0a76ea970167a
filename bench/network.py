#!/usr/bin/env python3
"""Network throughput of Kelpo beside Python 3, on loopback only.

  bench/network.py [--kelpo PATH] [--megabytes N]

1. TCP: N MB sent by one interpreter and received by another (`copy/part` in a loop),
   beside two Python processes doing the same with sockets. The receiver's peak
   resident memory shows that streaming stays bounded.
2. HTTP: an N MB file downloaded from a local `http.server` by `read/binary`, beside
   Python's urllib.

Prints MB/s for each and the ratio Kelpo/Python of the times.
"""
import argparse
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BANNER = "KELPO 2 clone -- "
CHUNK = 1 << 20

KELPO_RECEIVER = """
server: open tcp://:
print server/port-id
connection: first server
total: 0
while [data: copy/part connection 1048576] [total: total + length? data]
print total
"""

KELPO_SENDER = """
connection: open tcp://127.0.0.1:{port}
chunk: head insert/dup copy #{{}} #{{00}} 1048576
loop {count} [insert connection chunk]
close connection
"""

PYTHON_RECEIVER = """
import socket
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
print(server.getsockname()[1], flush=True)
connection, _ = server.accept()
total = 0
while True:
    data = connection.recv(1048576)
    if not data:
        break
    total += len(data)
print(total)
"""

PYTHON_SENDER = """
import socket
connection = socket.create_connection(("127.0.0.1", {port}))
chunk = bytes(1048576)
for _ in range({count}):
    connection.sendall(chunk)
connection.close()
"""


def first_line(process):
    while True:
        line = process.stdout.readline().decode("latin-1")
        if not line:
            raise RuntimeError("the receiver ended early")
        if not line.startswith(BANNER):
            return line.strip()


def tcp_round(receiver, sender, count):
    """Times one transfer; answers (seconds, bytes received, receiver peak RSS in KB)."""
    process = subprocess.Popen(receiver, stdout=subprocess.PIPE)
    port = first_line(process)
    start = time.perf_counter()
    subprocess.run([part.replace("{port}", port) for part in sender], check=True)
    total = first_line(process)
    _, _, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    return elapsed, int(total), usage.ru_maxrss


def bench_tcp(kelpo, count):
    sender_k = KELPO_SENDER.replace("{count}", str(count)).replace("{{", "{").replace("}}", "}")
    sender_k = sender_k.replace("{port}", "{port}")
    kelpo_time, kelpo_total, kelpo_rss = tcp_round(
        [kelpo, "--do", KELPO_RECEIVER], [kelpo, "--do", sender_k], count)
    python_time, python_total, python_rss = tcp_round(
        [sys.executable, "-c", PYTHON_RECEIVER],
        [sys.executable, "-c", PYTHON_SENDER.replace("{count}", str(count))], count)
    expected = count * CHUNK
    if kelpo_total != expected or python_total != expected:
        raise RuntimeError(f"received {kelpo_total} and {python_total}, expected {expected}")
    return kelpo_time, python_time, kelpo_rss, python_rss


def bench_http(kelpo, count):
    folder = tempfile.mkdtemp(prefix="kelpo-bench-")
    with open(os.path.join(folder, "big.bin"), "wb") as out:
        out.write(bytes(count * CHUNK))

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), lambda *a, **k: Quiet(*a, directory=folder, **k))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/big.bin"
    start = time.perf_counter()
    out = subprocess.run([kelpo, "--do", f"print length? read/binary {url}"],
                         capture_output=True, check=True).stdout.decode().split()
    kelpo_time = time.perf_counter() - start
    start = time.perf_counter()
    python_out = subprocess.run(
        [sys.executable, "-c",
         f"import urllib.request; print(len(urllib.request.urlopen('{url}').read()))"],
        capture_output=True, check=True).stdout.decode().split()
    python_time = time.perf_counter() - start
    server.shutdown()
    os.remove(os.path.join(folder, "big.bin"))
    os.rmdir(folder)
    if out[-1] != str(count * CHUNK) or python_out[-1] != str(count * CHUNK):
        raise RuntimeError(f"downloaded {out[-1]} and {python_out[-1]} bytes")
    return kelpo_time, python_time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kelpo", default=os.path.join(HERE, "..", "build", "kelpo-view"))
    parser.add_argument("--megabytes", type=int, default=100)
    options = parser.parse_args()
    count = options.megabytes
    kelpo_time, python_time, kelpo_rss, python_rss = bench_tcp(options.kelpo, count)
    print(f"tcp  {count} MB: kelpo {count / kelpo_time:8.1f} MB/s  python {count / python_time:8.1f}"
          f" MB/s  kelpo/python {kelpo_time / python_time:.2f}"
          f"  receiver peak RSS kelpo {kelpo_rss // 1024} MB, python {python_rss // 1024} MB")
    kelpo_time, python_time = bench_http(options.kelpo, count)
    print(f"http {count} MB: kelpo {count / kelpo_time:8.1f} MB/s  python {count / python_time:8.1f}"
          f" MB/s  kelpo/python {kelpo_time / python_time:.2f}")


if __name__ == "__main__":
    main()
