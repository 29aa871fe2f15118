"""The demo tenant's web services inside the loopback test server (webserver.py).

The price list (--prices-dir, the demo's price list folder) and the template
index and packages (--demo-web, the build's "demo-web" folder: templates/)
are served from the demo data as far as they exist; "@BASE@" in a served index or list becomes
the address of the listener that answers. Update lists are made from the
installed list (--installed) by scenario, except the scenarios "release" and
"bad-digest", which offer the demo release of demo-web/update/linux64 (a
setup program and an updater that record their arguments), the latter with
one digest that does not match the served file. Coupon and BIC answers are computed
from the query. Scenarios are chosen at start or by GET /_control?name=value.
"""

import hashlib
import os
import re
import threading
import time
import xml.sax.saxutils

PLACEHOLDER = "@BASE@"

PRICE_SCENARIOS = ("good", "expired", "no-expiry", "html", "404")
TEMPLATE_SCENARIOS = ("good", "html", "cut")
UPDATE_SCENARIOS = ("same", "newer", "mandatory", "missing-file", "other-platform", "malformed", "release",
                    "bad-digest")
# The release the update scenarios "release" and "bad-digest" offer: the files
# below demo-web/update/linux64, served at /update/files/linux64/.
RELEASE_FOLDER = "update/linux64"
RELEASE_EXECUTABLES = ("LorvantaSetup", "LorvantaUpdater")
# The file whose listed digest "bad-digest" falsifies.
BAD_DIGEST_FILE = "liesmich.txt"

# The demo layouts that are books: the coupon NURBUCH is granted for these only.
BOOK_LAYOUTS = ("A4-hoch", "quadrat-30")

# Coupon codes and the discounts they grant: (type, amount, provides).
COUPON_DISCOUNTS = {
    "FIX5": [("fixed", 500, "5 EUR")],
    "PROZ10": [("percent", 1000, "10 %")],
    "VERSAND": [("shipping", 1, "Versandkostenfrei")],
    "KOMBI": [("fixed", 1000, "10 EUR"), ("shipping", 1, "Versandkostenfrei")],
}

VALID_BICS = ("COBADEFFXXX", "DEUTDEFFXXX", "MARKDEF1100")
# BIC prefixes that make the service answer badly: the body sent, or a status.
FAULTY_BIC_ANSWERS = (
    ("NEWLINE", b"VALID\n"),
    ("LOWER", b"valid"),
    ("LANG", b"VALID" + b"-" * 95),
)


class TenantState:
    """The scenarios in force; requests and control requests share them."""

    def __init__(self):
        self.lock = threading.Lock()
        self.prices = "good"
        self.update = "same"
        self.templates = "good"
        self.tenant = 900
        self.demo_web = ""
        self.prices_dir = ""
        self.installed = ""

    def configure(self, args):
        self.prices = args.prices
        self.update = args.update
        self.templates = args.templates
        self.tenant = args.tenant
        self.demo_web = args.demo_web or ""
        self.prices_dir = args.prices_dir or (os.path.join(self.demo_web, "prices") if self.demo_web else "")
        self.installed = args.installed or ""

    def control(self, query):
        """Applies the scenario choices of a control request; False for an unknown value."""
        with self.lock:
            prices = query.get("prices", self.prices)
            update = query.get("update", self.update)
            templates = query.get("templates", self.templates)
            if prices not in PRICE_SCENARIOS or update not in UPDATE_SCENARIOS or templates not in TEMPLATE_SCENARIOS:
                return False
            try:
                tenant = int(query.get("tenant", self.tenant))
            except ValueError:
                return False
            self.prices, self.update, self.tenant, self.templates = prices, update, tenant, templates
            return True

    def snapshot(self):
        with self.lock:
            return self.prices, self.update, self.tenant, self.templates


def add_arguments(parser):
    parser.add_argument("--demo-web", help="the build's demo-web folder (prices/, templates/)")
    parser.add_argument("--prices-dir", help="the folder of the demo price list (default: demo-web/prices)")
    parser.add_argument("--installed", help="the installed update list the update scenarios start from")
    parser.add_argument("--prices", choices=PRICE_SCENARIOS, default="good")
    parser.add_argument("--update", choices=UPDATE_SCENARIOS, default="same")
    parser.add_argument("--templates", choices=TEMPLATE_SCENARIOS, default="good",
                        help="how the template index is answered: whole, as an HTML page or cut off")
    parser.add_argument("--tenant", type=int, default=900, help="the tenant id coupon documents carry")


def routes(handler):
    services = Services(handler)
    return [
        ("/_control", services.control),
        ("/prices/", services.prices),
        ("/templates/", services.templates),
        ("/update/update.xml", services.update_list),
        ("/update/files/", services.update_file),
        ("/coupon/check.php", services.coupon),
        ("/intern/biccheck.php", services.bic),
        ("/web/", services.web_page),
    ]


def read_bytes(path):
    try:
        with open(path, "rb") as source:
            return source.read()
    except OSError:
        return None


def inside(root, relative):
    """The file below root that relative names, or None when it leaves root or is missing."""
    root = os.path.realpath(root)
    target = os.path.realpath(os.path.join(root, relative))
    if not target.startswith(root + os.sep) or not os.path.isfile(target):
        return None
    return target


class Services:
    def __init__(self, handler):
        self.handler = handler
        self.state = handler.server.tenant

    def base(self):
        scheme = "https" if self.handler.server.tls else "http"
        return "%s://127.0.0.1:%d" % (scheme, self.handler.server.server_address[1])

    def xml(self, body):
        self.handler.answer(200, body, "application/xml; charset=utf-8")

    def missing(self, what):
        self.handler.answer(404, ("Nicht gefunden: %s\n" % what).encode())

    def control(self, rest, query):
        if self.state.control(query):
            self.handler.answer(200, ("prices=%s update=%s tenant=%d templates=%s\n"
                                      % self.state.snapshot()).encode())
        else:
            self.handler.answer(400, b"Unbekanntes Szenario\n")

    def demo_file(self, relative):
        if not self.state.demo_web:
            return None
        return inside(self.state.demo_web, relative)

    def prices(self, name, query):
        scenario = self.state.snapshot()[0]
        path = inside(self.state.prices_dir, name) if self.state.prices_dir else None
        body = read_bytes(path) if path else None
        if scenario == "404" or body is None:
            self.missing(name)
        elif scenario == "html":
            self.handler.answer(200, b"<html><body>Wartungsarbeiten</body></html>\n", "text/html")
        else:
            self.xml(price_list_variant(body, scenario))

    def templates(self, relative, query):
        path = self.demo_file(os.path.join("templates", relative))
        body = read_bytes(path) if path else None
        if body is None:
            self.missing(relative)
        elif relative == "index.xml":
            self.template_index(body.replace(PLACEHOLDER.encode(), self.base().encode()))
        else:
            self.handler.answer(200, body, "application/octet-stream")

    def template_index(self, body):
        scenario = self.state.snapshot()[3]
        if scenario == "html":
            self.handler.answer(200, b"<html><body>Wartungsarbeiten</body></html>\n", "text/html")
        elif scenario == "cut":
            self.xml(body[:len(body) // 2])
        else:
            self.xml(body)

    def update_list(self, rest, query):
        scenario = self.state.snapshot()[1]
        if scenario in ("release", "bad-digest"):
            folder = os.path.join(self.state.demo_web, RELEASE_FOLDER) if self.state.demo_web else ""
            if not os.path.isdir(folder):
                self.missing("update.xml")
                return
            self.xml(release_list(folder, scenario == "bad-digest").encode("utf-8"))
            return
        installed = read_bytes(self.state.installed) if self.state.installed else None
        if installed is None:
            self.missing("update.xml")
            return
        self.xml(update_list_variant(installed.decode("utf-8"), scenario).encode("utf-8"))

    def update_file(self, relative, query):
        path = self.demo_file(os.path.join("update", relative))
        body = read_bytes(path) if path else None
        if body is None:
            self.missing(relative)
        else:
            self.handler.answer(200, body, "application/octet-stream")

    def coupon(self, rest, query):
        code = query.get("code", "")
        if code == "FEHLER":
            self.handler.answer(500, b"Interner Fehler\n")
            return
        tenant = self.state.snapshot()[2]
        self.xml(coupon_document(code, query.get("layout", ""), tenant).encode("utf-8"))

    def bic(self, rest, query):
        code = query.get("bic", "")
        if code.startswith("FEHLER"):
            self.handler.answer(503, b"Dienst nicht erreichbar\n")
            return
        for prefix, body in FAULTY_BIC_ANSWERS:
            if code.startswith(prefix):
                self.handler.answer(200, body)
                return
        self.handler.answer(200, b"VALID" if code in VALID_BICS else b"INVALID")

    def web_page(self, name, query):
        title = xml.sax.saxutils.escape(name)
        self.handler.answer(200, ("<html><head><title>%s</title></head><body><h1>Lorvanta Demo</h1>"
                                  "<p>%s</p></body></html>\n" % (title, title)).encode("utf-8"), "text/html")


def price_list_variant(body, scenario):
    """The price list with its expiry as the scenario wants it."""
    text = body.decode("utf-8")
    expires = re.compile(r'(<PriceList\b[^>]*?)\s+expires="[^"]*"')
    if scenario == "expired":
        yesterday = int(time.time()) - 86400
        if expires.search(text):
            text = expires.sub(r'\1 expires="%d"' % yesterday, text, count=1)
        else:
            text = text.replace("<PriceList", '<PriceList expires="%d"' % yesterday, 1)
    elif scenario == "no-expiry":
        text = expires.sub(r"\1", text, count=1)
    return text.encode("utf-8")


def update_list_variant(installed, scenario):
    """The served update list: the installed one, changed as the scenario says."""
    if scenario == "same":
        return installed
    if scenario == "malformed":
        return installed[:len(installed) // 2]
    if scenario == "other-platform":
        return installed.replace('platform="linux64"', 'platform="macos64"')
    if scenario == "missing-file":
        extra = ('<File src="files/fehlt.dat" dst="fehlt.dat" md5="%s" size="4" executable="false"/>'
                 % hashlib.md5(b"fehlt").hexdigest())
        return installed.replace("</Update>", extra + "</Update>", 1)
    # newer, mandatory: the first file's digest differs from the installed one.
    text = re.sub(r'md5="([0-9a-fA-F]{32})"',
                  lambda match: 'md5="%s"' % hashlib.md5(match.group(1).encode()).hexdigest(), installed, count=1)
    text = text.replace("<Description>", "<Description>Neue Version. ", 1)
    if scenario == "mandatory":
        text = re.sub(r'mandatory="[^"]*"', 'mandatory="yes"', text, count=1)
    return text


def release_list(folder, bad_digest):
    """The update list of the demo release: every file of the folder, sizes and digests computed."""
    elements = []
    for name in sorted(os.listdir(folder)):
        body = read_bytes(os.path.join(folder, name)) or b""
        digest = hashlib.md5(body + b"!" if bad_digest and name == BAD_DIGEST_FILE else body).hexdigest()
        elements.append('<File src="files/linux64/%s" dst="%s" md5="%s" size="%d" executable="%s"/>'
                        % (name, name, digest, len(body), "true" if name in RELEASE_EXECUTABLES else "false"))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Updates><Update platform="linux64" mandatory="yes">'
            "<Description>Neue Version mit neuem Setup.</Description>%s</Update></Updates>\n" % "".join(elements))


def coupon_document(code, layout, tenant):
    if code == "LEER":
        return '<Coupon mandant="%d"/>' % tenant
    if code == "KAPUTT":
        return '<Coupon mandant="%d"><Discount type="fixed" amou' % tenant
    if code == "FREMD":
        return discounts_document(tenant + 1, [("fixed", 500, "5 EUR")])
    if code == "NURBUCH":
        granted = [("fixed", 300, "3 EUR auf Fotobuecher")] if layout in BOOK_LAYOUTS else []
        return discounts_document(tenant, granted)
    return discounts_document(tenant, COUPON_DISCOUNTS.get(code, []))


def discounts_document(tenant, discounts):
    quote = {'"': "&quot;"}
    elements = "".join('<Discount type="%s" amount="%d" provides=%s requires=""/>'
                       % (kind, amount, xml.sax.saxutils.quoteattr(provides, quote))
                       for kind, amount, provides in discounts)
    return '<?xml version="1.0" encoding="UTF-8"?><Coupon mandant="%d">%s</Coupon>' % (tenant, elements)
