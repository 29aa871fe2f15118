"""A small RGBA raster for drawing the demo tenant's skin bitmaps: filled
spans, gradients, rounded rectangles, ellipses, polygons, thick lines, a
5 x 7 capital-letter font, box-filter downsampling and PNG output. Standard
library only."""

import struct
import zlib

# Capital letters, digits and a few signs, seven rows of five pixels each.
GLYPHS = {
    "A": ".###. #...# #...# ##### #...# #...# #...#",
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "D": "####. #...# #...# #...# #...# #...# ####.",
    "E": "##### #.... #.... ####. #.... #.... #####",
    "F": "##### #.... #.... ####. #.... #.... #....",
    "G": ".###. #...# #.... #.### #...# #...# .####",
    "H": "#...# #...# #...# ##### #...# #...# #...#",
    "I": ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    "J": "..### ...#. ...#. ...#. ...#. #..#. .##..",
    "K": "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "L": "#.... #.... #.... #.... #.... #.... #####",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# #...# ##..# #.#.# #..## #...# #...#",
    "O": ".###. #...# #...# #...# #...# #...# .###.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "Q": ".###. #...# #...# #...# #.#.# #..#. .##.#",
    "R": "####. #...# #...# ####. #.#.. #..#. #...#",
    "S": ".#### #.... #.... .###. ....# ....# ####.",
    "T": "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# #...# #...# .###.",
    "V": "#...# #...# #...# #...# #...# .#.#. ..#..",
    "W": "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    "X": "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "Y": "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    "Z": "##### ....# ...#. ..#.. .#... #.... #####",
    "\u00c4": ".#.#. ..... .###. #...# ##### #...# #...#",
    "\u00d6": ".#.#. ..... .###. #...# #...# #...# .###.",
    "\u00dc": ".#.#. ..... #...# #...# #...# #...# .###.",
    "0": ".###. #...# #..## #.#.# ##..# #...# .###.",
    "1": "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.",
    "2": ".###. #...# ....# ...#. ..#.. .#... #####",
    "3": "####. ....# ....# .###. ....# ....# ####.",
    "4": "...#. ..##. .#.#. #..#. ##### ...#. ...#.",
    "5": "##### #.... ####. ....# ....# #...# .###.",
    "6": "..##. .#... #.... ####. #...# #...# .###.",
    "7": "##### ....# ...#. ..#.. .#... .#... .#...",
    "8": ".###. #...# #...# .###. #...# #...# .###.",
    "9": ".###. #...# #...# .#### ....# ...#. .##..",
    " ": "..... ..... ..... ..... ..... ..... .....",
    "-": "..... ..... ..... .###. ..... ..... .....",
    ".": "..... ..... ..... ..... ..... ..... ..#..",
    ",": "..... ..... ..... ..... ..... ..#.. .#...",
    ":": "..... ..#.. ..... ..... ..... ..#.. .....",
    "/": "....# ....# ...#. ..#.. .#... #.... #....",
    "!": "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#..",
    "?": ".###. #...# ....# ...#. ..#.. ..... ..#..",
    "+": "..... ..#.. ..#.. ##### ..#.. ..#.. .....",
    "(": "...#. ..#.. .#... .#... .#... ..#.. ...#.",
    ")": ".#... ..#.. ...#. ...#. ...#. ..#.. .#...",
}

GLYPH_WIDTH = 5
GLYPH_HEIGHT = 7


def glyph_rows(character):
    """The seven rows of a character; lower case is drawn in capitals."""
    if character == "\u00df":
        character = "S"
    pattern = GLYPHS.get(character.upper(), GLYPHS["?"])
    return pattern.split(" ")


def text_width(text, scale):
    """Width of text in pixels: five columns and one gap per character."""
    return max(0, len(text) * 6 - 1) * scale


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def span(self, y, x0, x1, colour):
        """Fills the pixels x0 <= x < x1 of row y."""
        y = int(y)
        if y < 0 or y >= self.height:
            return
        x0 = max(0, int(round(x0)))
        x1 = min(self.width, int(round(x1)))
        if x1 <= x0:
            return
        start = (y * self.width + x0) * 4
        self.pixels[start:start + (x1 - x0) * 4] = bytes(colour) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            self.span(y, x0, x1, colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.rect(x0, y0, x1, y0 + width, colour)
        self.rect(x0, y1 - width, x1, y1, colour)
        self.rect(x0, y0, x0 + width, y1, colour)
        self.rect(x1 - width, y0, x1, y1, colour)

    def gradient(self, x0, y0, x1, y1, top, bottom):
        """A vertical gradient from the top colour to the bottom colour."""
        rows = max(1, int(y1) - int(y0) - 1)
        for i, y in enumerate(range(int(y0), int(y1))):
            colour = tuple(int(round(a + (b - a) * i / rows)) for a, b in zip(top, bottom))
            self.span(y, x0, x1, colour)

    def rounded(self, x0, y0, x1, y1, radius, colour):
        radius = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)
        for y in range(int(y0), int(y1)):
            centre = y + 0.5
            inset = 0.0
            if centre < y0 + radius:
                dy = y0 + radius - centre
                inset = radius - (max(0.0, radius * radius - dy * dy)) ** 0.5
            elif centre > y1 - radius:
                dy = centre - (y1 - radius)
                inset = radius - (max(0.0, radius * radius - dy * dy)) ** 0.5
            self.span(y, x0 + inset, x1 - inset, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * (1 - dy * dy) ** 0.5
            self.span(y, cx - half, cx + half, colour)

    def polygon(self, points, colour):
        """Fills the polygon by the even-odd rule at pixel centres."""
        if len(points) < 3:
            return
        top = max(0, int(min(p[1] for p in points)))
        bottom = min(self.height, int(max(p[1] for p in points)) + 1)
        edges = list(zip(points, points[1:] + points[:1]))
        for y in range(top, bottom):
            centre = y + 0.5
            crossings = []
            for (ax, ay), (bx, by) in edges:
                if (ay <= centre < by) or (by <= centre < ay):
                    crossings.append(ax + (centre - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for left, right in zip(crossings[0::2], crossings[1::2]):
                self.span(y, left, right, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A straight stroke of the given width with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = (dx * dx + dy * dy) ** 0.5 or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        ex, ey = dx / length * width / 2, dy / length * width / 2
        self.polygon([(x0 + nx - ex, y0 + ny - ey), (x1 + nx + ex, y1 + ny + ey),
                      (x1 - nx + ex, y1 - ny + ey), (x0 - nx - ex, y0 - ny - ey)], colour)

    def polyline(self, points, width, colour):
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], width, colour)

    def text(self, x, y, text, scale, colour, slant=0.0):
        """Draws text with its top left corner at (x, y); slant shifts each
        row to the right by that many pixels per pixel above the baseline."""
        for index, character in enumerate(text):
            left = x + index * 6 * scale
            for row, pattern in enumerate(glyph_rows(character)):
                shift = slant * (GLYPH_HEIGHT - 1 - row) * scale
                for column, cell in enumerate(pattern):
                    if cell == "#":
                        px = left + column * scale + shift
                        self.rect(px, y + row * scale, px + scale, y + (row + 1) * scale, colour)

    def centred_text(self, cx, cy, text, scale, colour, slant=0.0):
        self.text(cx - text_width(text, scale) / 2, cy - GLYPH_HEIGHT * scale / 2, text, scale, colour, slant)

    def downsampled(self, factor):
        """A canvas factor times smaller; each pixel the alpha-weighted mean
        of its factor x factor block."""
        result = Canvas(self.width // factor, self.height // factor)
        area = factor * factor
        source = self.pixels
        for y in range(result.height):
            row = bytearray()
            for x in range(result.width):
                r = g = b = a = 0
                for sy in range(y * factor, y * factor + factor):
                    start = (sy * self.width + x * factor) * 4
                    block = source[start:start + factor * 4]
                    for i in range(0, len(block), 4):
                        alpha = block[i + 3]
                        r += block[i] * alpha
                        g += block[i + 1] * alpha
                        b += block[i + 2] * alpha
                        a += alpha
                if a:
                    row += bytes((r // a, g // a, b // a, (a + area // 2) // area))
                else:
                    row += b"\0\0\0\0"
            result.pixels[y * result.width * 4:(y + 1) * result.width * 4] = row
        return result

    def png(self):
        """The canvas as PNG bytes: 8-bit RGBA, no interlacing."""
        stride = self.width * 4
        raw = b"".join(b"\0" + bytes(self.pixels[y * stride:(y + 1) * stride]) for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
