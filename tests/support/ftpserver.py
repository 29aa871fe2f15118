#!/usr/bin/env python3
"""Loopback FTP server for the tests (pyftpdlib, Debian's python3-pyftpdlib).

Listens on --address (127.0.0.1) at --port (0: one the system picks) and
writes "port=<n>" to --port-file once it accepts connections. One user with
full rights in --root.
Commands and replies are logged to --log. A change into a folder named
"antwort-NNN" is answered with the reply code NNN; the first N uploads into a
folder named "scheitert-N" are refused with 451; an upload into a folder named
"stockt-N" stops being read after N bytes (the server then stays silent on the
upload, as one that stalls does). With --tls-dir it speaks implicit
FTPS ("ftps://": TLS from the first byte on, data connections too) with a
server certificate for 127.0.0.1 signed by a test CA made at start ("ca" in
the port file names the CA certificate).
The server ends on SIGTERM, after --lifetime seconds, or when its parent dies.
"""

import argparse
import logging
import os
import signal
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from serverlifetime import watch_lifetime  # noqa: E402


class ReplyCodeFolders:
    """Answers a change into a folder "antwort-NNN" with the reply code NNN."""

    def ftp_CWD(self, path):
        name = os.path.basename(path.rstrip("/"))
        code = name[len("antwort-"):]
        if not (name.startswith("antwort-") and len(code) == 3 and code.isdigit()):
            return super().ftp_CWD(path)
        respond = self.respond
        self.respond = lambda text, *more: respond(code + text[3:], *more)
        try:
            return super().ftp_CWD(path)
        finally:
            del self.respond


class FailingUploadFolders:
    """Refuses the first N uploads into a folder "scheitert-N" with 451."""

    refused = {}

    def ftp_STOR(self, file, mode="w"):
        folder = os.path.dirname(file)
        name = os.path.basename(folder)
        count = name[len("scheitert-"):]
        if name.startswith("scheitert-") and count.isdigit():
            done = self.refused.get(folder, 0)
            if done < int(count):
                self.refused[folder] = done + 1
                self.respond("451 Hochladen abgebrochen.")
                return
        return super().ftp_STOR(file, mode)


class StallingUploadFolders:
    """Notes the byte count after which an upload into "stockt-N" stalls."""

    stall_after = None

    def ftp_STOR(self, file, mode="w"):
        name = os.path.basename(os.path.dirname(file))
        count = name[len("stockt-"):]
        stalls = name.startswith("stockt-") and count.isdigit()
        self.stall_after = int(count) if stalls else None
        return super().ftp_STOR(file, mode)


class StallingDTPHandler(DTPHandler):
    """Stops reading the data connection once the upload's count is reached."""

    def handle_read(self):
        limit = self.cmd_channel.stall_after
        if limit is not None and self.tot_bytes_received >= limit:
            # Nobody reads any more: the client's sending fills up and stops.
            self.del_channel()
            return
        super().handle_read()

    handle_read_event = handle_read


class Handler(StallingUploadFolders, FailingUploadFolders, ReplyCodeFolders, FTPHandler):
    dtp_handler = StallingDTPHandler


def implicit_tls_handler(cert, key):
    """A handler that secures the control connection before the greeting."""
    from pyftpdlib.handlers import TLS_FTPHandler

    class ImplicitTLSHandler(FailingUploadFolders, ReplyCodeFolders, TLS_FTPHandler):
        def handle(self):
            self.secure_connection(self.ssl_context)

        def handle_ssl_established(self):
            TLS_FTPHandler.handle(self)

    ImplicitTLSHandler.certfile = cert
    ImplicitTLSHandler.keyfile = key
    return ImplicitTLSHandler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--tls-dir")
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    threading.Thread(target=watch_lifetime, args=(args.lifetime, os.getppid()), daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *unused: os._exit(0))
    logging.basicConfig(filename=args.log, level=logging.DEBUG)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = Handler
    ports = []
    if args.tls_dir:
        from webserver import make_test_ca
        ca_cert, cert, key = make_test_ca(args.tls_dir)
        handler = implicit_tls_handler(cert, key)
        ports.append(("ca", ca_cert))
    handler.authorizer = authorizer
    # A refused login is answered at once, not after pyftpdlib's 3 seconds.
    handler.auth_failed_timeout = 0
    server = FTPServer((args.address, args.port), handler)
    ports.insert(0, ("port", server.socket.getsockname()[1]))
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as out:
        for key, value in ports:
            out.write("%s=%s\n" % (key, value))
    os.replace(temporary, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
