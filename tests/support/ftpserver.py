#!/usr/bin/env python3
"""Loopback FTP server for the tests (pyftpdlib, Debian's python3-pyftpdlib).

Listens on 127.0.0.1 on a port the system picks and writes "port=<n>" to
--port-file once it accepts connections. One user with full rights in --root.
Commands and replies are logged to --log.
The server ends on SIGTERM, after --lifetime seconds, or when its parent dies.
"""

import argparse
import logging
import os
import signal
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def watch_lifetime(lifetime, parent):
    deadline = time.monotonic() + lifetime
    while time.monotonic() < deadline and os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    threading.Thread(target=watch_lifetime, args=(args.lifetime, os.getppid()), daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *unused: os._exit(0))
    logging.basicConfig(filename=args.log, level=logging.DEBUG)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as out:
        out.write("port=%d\n" % server.socket.getsockname()[1])
    os.replace(temporary, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
