#!/usr/bin/env python3
"""Loopback server that misbehaves, for the time-out and cancel tests of the transfers.

Listens on --address (127.0.0.1) at --port (0: one the system picks) and
writes "port=<n>" to --port-file once it accepts connections. What it does
with each connection (--mode):
  silent   accepts and never sends or reads a byte
  garbage  accepts, sends a few lines that are no protocol's, then nothing
  stall    passes the connection on to --target (host:port) both ways, but
           stops reading from the client once --after bytes came from it
Every connection is held for --hold seconds, then closed. One line per
accepted connection, and one when a connection stalls, is appended to --log.
The server ends on SIGTERM, after --lifetime seconds, or when its parent dies.
"""

import argparse
import os
import signal
import socket
import sys
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from serverlifetime import watch_lifetime  # noqa: E402

GARBAGE = b"\x00\x17kein Protokoll\xff\r\nnoch eine Zeile ohne Sinn\r\n"


def hold(sock, seconds):
    time.sleep(seconds)
    sock.close()


def note(path, line):
    with open(path, "a") as log:
        log.write(line + "\n")


def pass_on(source, target, limit=None, log=None):
    """Copies from source to target until the source ends or limit bytes went."""
    sent = 0
    try:
        while limit is None or sent < limit:
            wanted = 65536 if limit is None else min(65536, limit - sent)
            data = source.recv(wanted)
            if not data:
                return
            target.sendall(data)
            sent += len(data)
    except OSError:
        return
    note(log, "stalled after %d bytes" % sent)


def serve(client, args):
    if args.mode == "garbage":
        client.sendall(GARBAGE)
    elif args.mode == "stall":
        host, port = args.target.rsplit(":", 1)
        server = socket.create_connection((host, int(port)))
        threading.Thread(target=pass_on, args=(server, client), daemon=True).start()
        threading.Thread(target=pass_on, args=(client, server, args.after, args.log), daemon=True).start()
        threading.Thread(target=hold, args=(server, args.hold), daemon=True).start()
    hold(client, args.hold)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--mode", choices=("silent", "garbage", "stall"), required=True)
    parser.add_argument("--target")
    parser.add_argument("--after", type=int, default=0)
    parser.add_argument("--hold", type=float, default=20)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    threading.Thread(target=watch_lifetime, args=(args.lifetime, os.getppid()), daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *unused: os._exit(0))

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((args.address, args.port))
    listener.listen(16)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as out:
        out.write("port=%d\n" % listener.getsockname()[1])
    os.replace(temporary, args.port_file)
    while True:
        client, peer = listener.accept()
        note(args.log, "connection from %s:%d" % peer)
        threading.Thread(target=serve, args=(client, args), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
