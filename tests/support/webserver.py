#!/usr/bin/env python3
"""Loopback HTTP/HTTPS server for the tests and benchmarks (standard library only).

Listens on --address (127.0.0.1) only, at --port (0: one the system picks), and
writes its ports as "key=value" lines to --port-file once it accepts connections. With --tls-dir a
second listener speaks HTTPS with a server certificate signed by a test CA that
is made with the openssl command line at start ("ca" in the port file names
the CA certificate). Every request is appended as one JSON line to --log.
The server ends on SIGTERM, after --lifetime seconds, or when its parent dies.

Paths:
  GET  /files/<path>          a file below --root, Content-Length (404 with a body when missing)
  GET  /bytes/<n>             n bytes of the pattern byte(i) = i % 251, Content-Length
  GET  /chunked/<name>        pattern bytes (?size=, default 100000), chunked, no length
  GET  /slow/<name>           Content-Length 1000, four 250-byte pieces, ?pause= seconds between (0.3);
                              with ?gate=<file> the rest follows the first piece only once that
                              file exists (or after 60 s)
  GET  /stall                 accepts and sends nothing for ?seconds= (30), then closes
  ANY  /status/<code>[/...]   answers with that status and a short body
  ANY  /auth/<user>/<pass>/   200 with HTTP Basic credentials user:pass, else 401 with a Basic challenge
  PUT  /upload/<name>         stores the body as <upload-dir>/<name>, 201
  POST /upload/               multipart form: stores each file part under its file name
                              (also under each --upload-route path prefix),
                              answers one line per part: field=... filename=... size=... type=...
                              and appends one per part to --form-log: field=... filename=...
                              type=... size=... sha256=... auth=... (the Authorization
                              header as sent, "-" without one)

The demo tenant's web services (tenantservices.py), with the scenario of each
chosen by --prices / --update / --templates / --tenant or by
GET /_control?prices=&update=&templates=&tenant=:
  GET  /prices/lorvanta-prices.xml   the demo price list (good, expired, no-expiry, html, 404)
  GET  /templates/index.xml          the demo template index, "@BASE@" filled in (good, html,
                                     cut: its first half)
  GET  /templates/<pkg>/<file>       the demo template files
  GET  /update/update.xml            an update list made from --installed (same, newer,
                                     mandatory, missing-file, other-platform, malformed;
                                     release and bad-digest offer the demo release)
  GET  /update/files/<path>          the demo release's files (demo-web/update/)
  GET  /coupon/check.php             coupon documents by "code" (FIX5, PROZ10, VERSAND, KOMBI,
                                     NURBUCH, FREMD, LEER, KAPUTT, FEHLER)
  GET  /intern/biccheck.php          "VALID", "INVALID" and the faulty answers by "bic"
  GET  /web/<name>.html              a small static page
"""

import argparse
import base64
import email.parser
import email.policy
import hashlib
import http.server
import json
import os
import signal
import socket
import socketserver
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tenantservices  # noqa: E402
from serverlifetime import watch_lifetime  # noqa: E402

PATTERN_PERIOD = 251
# A whole number of pattern periods, so that consecutive blocks continue the pattern.
PATTERN_BLOCK = bytes(i % PATTERN_PERIOD for i in range(PATTERN_PERIOD * 4096))


def wait_for_file(path, limit=60.0):
    """Waits until path exists, at most limit seconds."""
    end = time.monotonic() + limit
    while not os.path.exists(path) and time.monotonic() < end:
        time.sleep(0.05)


def is_single_component(name):
    return (name not in ("", ".", "..") and "/" not in name and "\\" not in name
            and not any(ord(c) < 32 for c in name))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "LorvantaTest/1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.dispatch()

    def do_HEAD(self):
        self.dispatch()

    def do_PUT(self):
        self.dispatch()

    def do_POST(self):
        self.dispatch()

    def dispatch(self):
        url = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(url.path)
        query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        self.log_request_line(path)
        routes = [
            ("/files/", self.serve_file),
            ("/bytes/", self.serve_bytes),
            ("/chunked/", self.serve_chunked),
            ("/slow/", self.serve_slow),
            ("/stall", self.serve_stall),
            ("/status/", self.serve_status),
            ("/auth/", self.serve_auth),
            ("/upload/", self.serve_upload),
        ] + [(prefix, self.serve_upload) for prefix in self.server.upload_routes] + tenantservices.routes(self)
        for prefix, route in routes:
            if path.startswith(prefix):
                route(path[len(prefix):], query)
                return
        self.answer(404, b"Unbekannter Pfad\n")

    def log_request_line(self, path):
        headers = {k: v for k, v in self.headers.items() if k.lower() != "authorization"}
        entry = {"time": time.time(), "method": self.command, "target": self.path,
                 "path": path, "tls": self.server.tls, "headers": headers}
        with self.server.log_lock, open(self.server.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry) + "\n")

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def answer(self, status, body, content_type="text/plain; charset=utf-8", extra=()):
        self.read_body()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def start_octets(self, length=None):
        """Status 200 and the headers of a binary answer; chunked without a length."""
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length is None:
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(length))
        self.end_headers()

    def serve_file(self, relative, query):
        root = os.path.realpath(self.server.root)
        target = os.path.realpath(os.path.join(root, relative))
        if not target.startswith(root + os.sep) or not os.path.isfile(target):
            self.answer(404, ("Datei nicht gefunden: %s\n" % relative).encode())
            return
        with open(target, "rb") as source:
            self.start_octets(os.fstat(source.fileno()).st_size)
            if self.command != "HEAD":
                self.wfile.flush()
                self.connection.sendfile(source)

    def send_pattern(self, size, write):
        view = memoryview(PATTERN_BLOCK)
        while size > 0:
            piece = min(size, len(view))
            write(view[:piece])
            size -= piece

    def serve_bytes(self, count, query):
        try:
            size = int(count)
        except ValueError:
            self.answer(400, b"Keine Zahl\n")
            return
        self.start_octets(size)
        if self.command != "HEAD":
            self.send_pattern(size, self.wfile.write)

    def serve_chunked(self, name, query):
        size = int(query.get("size", "100000"))
        self.start_octets()

        def write_chunk(data):
            self.wfile.write(b"%x\r\n" % len(data) + bytes(data) + b"\r\n")

        step = 4096
        view = memoryview(PATTERN_BLOCK)
        done = 0
        while done < size:
            piece = min(step, size - done)
            write_chunk(view[done % PATTERN_PERIOD:done % PATTERN_PERIOD + piece])
            done += piece
        self.wfile.write(b"0\r\n\r\n")

    def serve_slow(self, name, query):
        pause = float(query.get("pause", "0.3"))
        self.start_octets(1000)
        self.wfile.flush()
        for piece in range(4):
            if piece:
                time.sleep(pause)
            self.wfile.write(PATTERN_BLOCK[piece * 250 % PATTERN_PERIOD:][:250])
            if piece == 0 and "gate" in query:
                self.wfile.flush()
                wait_for_file(query["gate"])

    def serve_stall(self, rest, query):
        time.sleep(float(query.get("seconds", "30")))
        self.close_connection = True

    def serve_status(self, rest, query):
        status = int(rest.partition("/")[0])
        extra = []
        if status in (301, 302, 303, 307, 308):
            extra.append(("Location", "/files/umgeleitet"))
        if status == 401:
            extra.append(("WWW-Authenticate", 'Basic realm="Lorvanta"'))
        self.answer(status, ("Status %d\n" % status).encode(), extra=extra)

    def serve_auth(self, rest, query):
        user, _, rest = rest.partition("/")
        password, _, _ = rest.partition("/")
        expected = "Basic " + base64.b64encode(("%s:%s" % (user, password)).encode()).decode()
        if self.headers.get("Authorization") == expected:
            self.answer(200, b"Willkommen\n")
        else:
            self.answer(401, b"Anmeldung erforderlich\n",
                        extra=[("WWW-Authenticate", 'Basic realm="Lorvanta"')])

    def serve_upload(self, name, query):
        if self.command == "PUT":
            self.store_put(name)
        elif self.command == "POST":
            self.store_form()
        else:
            self.answer(405, b"Nur PUT und POST\n")

    def store_put(self, name):
        if not is_single_component(name):
            self.answer(400, b"Ungueltiger Name\n")
            return
        body = self.read_body()
        with open(os.path.join(self.server.upload_dir, name), "wb") as target:
            target.write(body)
        self.send_response(201)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def store_form(self):
        content_type = self.headers.get("Content-Type", "")
        body = self.read_body()
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
        lines = []
        records = []
        auth = self.headers.get("Authorization") or "-"
        for part in message.iter_parts() if message.is_multipart() else []:
            field = part.get_param("name", header="content-disposition") or ""
            filename = part.get_filename() or ""
            data = part.get_payload(decode=True) or b""
            lines.append("field=%s filename=%s size=%d type=%s"
                         % (field, filename, len(data), part.get_content_type()))
            records.append("field=%s filename=%s type=%s size=%d sha256=%s auth=%s"
                           % (field, filename, part.get_content_type(), len(data),
                              hashlib.sha256(data).hexdigest(), auth))
            if filename and is_single_component(filename):
                with open(os.path.join(self.server.upload_dir, filename), "wb") as target:
                    target.write(data)
        if self.server.form_log:
            with self.server.log_lock, open(self.server.form_log, "a", encoding="utf-8") as log:
                log.write("".join(record + "\n" for record in records))
        self.send_response(200)
        answer = "".join(line + "\n" for line in lines).encode()
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64

    def __init__(self, args, tls_context=None):
        super().__init__((args.address, 0 if tls_context else args.port), Handler)
        self.root = args.root
        self.upload_routes = args.upload_route
        self.upload_dir = args.upload_dir
        self.log_path = args.log
        self.form_log = args.form_log
        self.log_lock = LOG_LOCK
        self.tenant = TENANT
        self.tls = tls_context is not None
        if tls_context:
            self.socket = tls_context.wrap_socket(self.socket, server_side=True)

    def server_bind(self):
        # As HTTPServer's, without its reverse name look-up of the address,
        # which waits for the resolver's time-out on an address like 127.0.0.4.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]

    def handle_error(self, request, client_address):
        # A client that hangs up early (a cancelled download) is no error here.
        pass


LOG_LOCK = threading.Lock()
TENANT = tenantservices.TenantState()


def run_openssl(*arguments):
    subprocess.run(["openssl"] + list(arguments), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_test_ca(folder):
    """A CA and a server certificate for 127.0.0.1 and localhost, valid for two days."""
    os.makedirs(folder, exist_ok=True)
    ca_key, ca_cert = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.crt")
    key, request, cert = (os.path.join(folder, name) for name in ("server.key", "server.csr", "server.crt"))
    extensions = os.path.join(folder, "server.ext")
    with open(extensions, "w") as ext:
        ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n"
                  "extendedKeyUsage=serverAuth\n")
    curve = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run_openssl("req", "-x509", *curve, "-keyout", ca_key, "-out", ca_cert, "-days", "2",
                "-subj", "/CN=Lorvanta Test CA")
    run_openssl("req", "-new", *curve, "-keyout", key, "-out", request, "-subj", "/CN=127.0.0.1")
    run_openssl("x509", "-req", "-in", request, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
                "-out", cert, "-days", "2", "-extfile", extensions)
    return ca_cert, cert, key


def write_port_file(path, values):
    temporary = path + ".tmp"
    with open(temporary, "w") as out:
        for key, value in values:
            out.write("%s=%s\n" % (key, value))
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="of plain HTTP; HTTPS takes a free one")
    parser.add_argument("--upload-route", action="append", default=[])
    parser.add_argument("--root", required=True)
    parser.add_argument("--upload-dir")
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--form-log")
    parser.add_argument("--tls-dir")
    parser.add_argument("--lifetime", type=float, default=600)
    tenantservices.add_arguments(parser)
    args = parser.parse_args()
    TENANT.configure(args)
    if not args.upload_dir:
        args.upload_dir = os.path.join(args.root, "uploads")
    os.makedirs(args.upload_dir, exist_ok=True)

    threading.Thread(target=watch_lifetime, args=(args.lifetime, os.getppid()), daemon=True).start()
    signal.signal(signal.SIGTERM, lambda *unused: os._exit(0))

    servers = [Server(args)]
    ports = [("http", servers[0].server_address[1])]
    if args.tls_dir:
        ca_cert, cert, key = make_test_ca(args.tls_dir)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        servers.append(Server(args, context))
        ports += [("https", servers[1].server_address[1]), ("ca", ca_cert)]
    for server in servers[1:]:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    write_port_file(args.port_file, ports)
    servers[0].serve_forever()


if __name__ == "__main__":
    sys.exit(main())
