#!/usr/bin/env python3
"""A player's answers while many addresses hold connections with requests
that never finish.

    bench/server/trickle.py [SERVER_BINARY] [SECONDS]

Starts the server on loopback with its default limits and a fresh SQLite
file, opens ADDRESSES x PER_ADDRESS connections (40 x 30, under the default
--per-ip-limit of 32) from 127.0.0.2 on, each sending its request line a byte
a second and opening again at once when the server closes it, and meanwhile
a player from 127.0.0.1 asks for its jewels on a new connection every 0.2 s.
Prints how many answers the player had and their latency (p50, p99, max).
SERVER_ARGS adds options (e.g. "--max-connections 1024"). Everything stays
on loopback and stops after SECONDS (30).
"""

import os
import re
import selectors
import socket
import subprocess
import sys
import tempfile
import threading
import time

ADDRESSES = int(os.environ.get("ADDRESSES", "40"))
PER_ADDRESS = int(os.environ.get("PER_ADDRESS", "30"))
REQUEST = b"GET /user_get_jewels.php?id=nobody HTTP/1.1\r\nHost: x\r\n"


def start_server(binary, folder):
    server = subprocess.Popen(
        [binary, "--listen", "127.0.0.1:0", "--db", os.path.join(folder, "s.sqlite3")] +
        os.environ.get("SERVER_ARGS", "").split(),
        stderr=subprocess.PIPE, text=True)
    line = server.stderr.readline()
    match = re.search(r"listening on http://127\.0\.0\.1:(\d+)", line)
    if not match:
        server.kill()
        sys.exit("the server did not start: " + line)
    threading.Thread(target=lambda: server.stderr.read(), daemon=True).start()
    return server, int(match.group(1))


def attack(port, stop, counts):
    chooser = selectors.DefaultSelector()
    sent = {}

    def open_one(address):
        s = socket.socket()
        s.setblocking(False)
        s.bind((address, 0))
        try:
            s.connect((("127.0.0.1"), port))
        except BlockingIOError:
            pass
        sent[s] = (address, 0)
        chooser.register(s, selectors.EVENT_READ)
        counts["opened"] += 1

    for a in range(ADDRESSES):
        for _ in range(PER_ADDRESS):
            open_one("127.0.0.%d" % (2 + a))
    next_byte = time.monotonic() + 1
    while not stop.is_set():
        for key, _ in chooser.select(timeout=0.1):
            s = key.fileobj
            try:
                data = s.recv(4096)
            except (BlockingIOError, InterruptedError):
                continue
            except OSError:
                data = b""
            if not data:
                address, _ = sent.pop(s)
                chooser.unregister(s)
                s.close()
                counts["closed"] += 1
                open_one(address)
        if time.monotonic() >= next_byte:
            next_byte += 1
            for s, (address, offset) in list(sent.items()):
                try:
                    s.send(REQUEST[offset % len(REQUEST):offset % len(REQUEST) + 1])
                    sent[s] = (address, offset + 1)
                except OSError:
                    pass
    for s in sent:
        s.close()


def play(port, seconds):
    latencies = []
    failures = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        start = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
                s.sendall(b"GET /user_get_jewels.php?id=nobody HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                reply = b""
                while True:
                    chunk = s.recv(4096)
                    if not chunk:
                        break
                    reply += chunk
            if reply.startswith(b"HTTP/1.1 404"):
                latencies.append(time.monotonic() - start)
            else:
                failures += 1
        except OSError:
            failures += 1
        time.sleep(max(0.0, 0.2 - (time.monotonic() - start)))
    return latencies, failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "../../build/release/server/spellspin-server")
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as folder:
        server, port = start_server(binary, folder)
        stop = threading.Event()
        counts = {"opened": 0, "closed": 0}
        attacker = threading.Thread(target=attack, args=(port, stop, counts))
        attacker.start()
        time.sleep(2)  # the attack is in place before the player starts
        latencies, failures = play(port, seconds)
        stop.set()
        attacker.join()
        server.terminate()
        server.wait()
    latencies.sort()

    def at(share):
        return 1000 * latencies[min(len(latencies) - 1, int(share * len(latencies)))] if latencies else float("nan")

    print("%d connections from %d addresses, %d opened in all, %d closed by the server" %
          (ADDRESSES * PER_ADDRESS, ADDRESSES, counts["opened"], counts["closed"]))
    print("player: %d answers and %d failures in %.0f s; p50 %.1f ms, p99 %.1f ms, max %.1f ms" %
          (len(latencies), failures, seconds, at(0.5), at(0.99), at(1.0)))


if __name__ == "__main__":
    main()
