"""Draws the demo tenant's skin bitmaps. Each image name of resource.xml gets
a picture chosen by its name: editor tools, navigator and chooser buttons,
button pieces, wizard backgrounds and headings, product, binding and format
buttons, file-list symbols and the application icon. A name without a
drawing of its own gets a labelled tile, so every listed image exists."""

import math

from raster import Canvas, text_width

BLUE = (0x1F, 0x5F, 0x8B, 255)
LIGHT_BLUE = (0xB9, 0xC7, 0xD3, 255)
ORANGE = (0xE0, 0x8E, 0x2B, 255)
PAPER = (0xF4, 0xF1, 0xEA, 255)
SAND = (0xE7, 0xE2, 0xD6, 255)
WHITE = (255, 255, 255, 255)
INK = (0x2B, 0x2B, 0x2B, 255)
GREY = (0x8A, 0x8A, 0x8A, 255)
LIGHT_GREY = (0xD8, 0xD8, 0xD8, 255)
RED = (0xC0, 0x39, 0x2B, 255)
GREEN = (0x2E, 0x8B, 0x57, 255)
GOLD = (0xDA, 0xA5, 0x20, 255)
SEPIA = (0x9C, 0x6B, 0x3F, 255)
CLEAR = (0, 0, 0, 0)

# Small pictures are drawn this many times larger and reduced, which smooths
# their edges.
SMOOTHING = 3


class Box:
    """Maps a 100 x 100 design box onto a canvas region."""

    def __init__(self, canvas, x=0, y=0, width=None, height=None):
        self.canvas = canvas
        self.x = x
        self.y = y
        self.w = canvas.width if width is None else width
        self.h = canvas.height if height is None else height

    def px(self, v):
        return self.x + v * self.w / 100

    def py(self, v):
        return self.y + v * self.h / 100

    def points(self, pts):
        return [(self.px(a), self.py(b)) for a, b in pts]

    def rect(self, x0, y0, x1, y1, colour):
        self.canvas.rect(self.px(x0), self.py(y0), self.px(x1), self.py(y1), colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.canvas.frame(self.px(x0), self.py(y0), self.px(x1), self.py(y1), width * self.w / 100, colour)

    def rounded(self, x0, y0, x1, y1, radius, colour):
        self.canvas.rounded(self.px(x0), self.py(y0), self.px(x1), self.py(y1), radius * self.w / 100, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.canvas.ellipse(self.px(cx), self.py(cy), rx * self.w / 100, ry * self.h / 100, colour)

    def polygon(self, pts, colour):
        self.canvas.polygon(self.points(pts), colour)

    def line(self, x0, y0, x1, y1, width, colour):
        self.canvas.line(self.px(x0), self.py(y0), self.px(x1), self.py(y1), width * self.w / 100, colour)

    def polyline(self, pts, width, colour):
        self.canvas.polyline(self.points(pts), width * self.w / 100, colour)

    def text(self, cx, cy, text, height, colour, slant=0.0):
        """Text centred on (cx, cy), its capitals height units high, shrunk to fit."""
        scale = max(1, int(height * self.h / 100 / 7))
        while scale > 1 and text_width(text, scale) > self.w * 0.92:
            scale -= 1
        self.canvas.centred_text(self.px(cx), self.py(cy), text, scale, colour, slant)


def arc(cx, cy, r, start, end, steps=16):
    """Points along a circle, angles in degrees, 0 to the right, clockwise."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def arrow_head(b, x, y, angle, size, colour):
    """A triangle pointing in the direction of angle (degrees) with its tip at (x, y)."""
    a = math.radians(angle)
    back = (x - size * math.cos(a), y - size * math.sin(a))
    side = (-math.sin(a) * size * 0.6, math.cos(a) * size * 0.6)
    b.polygon([(x, y), (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])], colour)


def curved_arrow(b, colour, clockwise):
    points = arc(50, 62, 34, 195, 345) if clockwise else arc(50, 62, 34, 345, 195)
    b.polyline(points, 10, colour)
    end = points[-1]
    arrow_head(b, end[0] + (8 if clockwise else -8), end[1] + 14, 70 if clockwise else 110, 28, colour)


def picture_symbol(b, colour, x0=18, y0=22, x1=82, y1=78):
    b.frame(x0, y0, x1, y1, 6, colour)
    b.polygon([(x0 + 6, y1 - 6), (x0 + 24, y0 + 24), (x0 + 38, y1 - 16), (x0 + 46, y1 - 26), (x1 - 6, y1 - 6)], colour)
    b.ellipse(x1 - 16, y0 + 16, 6, 6, colour)


def plus_badge(b, colour):
    b.rect(68, 58, 76, 90, colour)
    b.rect(56, 70, 88, 78, colour)


def text_lines(b, colour, widths, align):
    for i, width in enumerate(widths):
        y = 20 + i * 17
        if align == "left":
            x0 = 15
        elif align == "right":
            x0 = 85 - width
        else:
            x0 = 50 - width / 2
        b.rect(x0, y, x0 + width, y + 9, colour)


def stacked_squares(b, colour, front_filled):
    back, front = (14, 14, 62, 62), (38, 38, 86, 86)
    filled, outlined = (front, back) if front_filled else (back, front)
    b.frame(*outlined, 7, colour)
    b.rect(*filled, colour)


def mirror(b, colour, horizontal):
    left = [(44, 20), (44, 80), (12, 80)]
    right = [(56, 20), (56, 80), (88, 80)]
    axis = [(50, 10), (50, 90)]
    if not horizontal:
        left = [(y, x) for x, y in left]
        right = [(y, x) for x, y in right]
        axis = [(y, x) for x, y in axis]
    b.polygon(left, colour)
    b.polyline(right + right[:1], 5, colour)
    for i in range(4):
        a = axis[0]
        t0, t1 = i / 4, i / 4 + 0.12
        b.line(a[0] + (axis[1][0] - a[0]) * t0, a[1] + (axis[1][1] - a[1]) * t0,
               a[0] + (axis[1][0] - a[0]) * t1, a[1] + (axis[1][1] - a[1]) * t1, 4, colour)


def draw_tool(b, word, colour):
    """The picture of an editor tool or navigator button."""
    if word == "newtext":
        b.rect(14, 16, 62, 28, colour)
        b.rect(32, 16, 44, 80, colour)
        plus_badge(b, colour)
    elif word == "newimage":
        picture_symbol(b, colour, 10, 14, 66, 62)
        plus_badge(b, colour)
    elif word == "properties":
        for i, knob in enumerate((30, 65, 45)):
            y = 24 + i * 26
            b.rect(14, y - 3, 86, y + 3, colour)
            b.rect(knob - 6, y - 10, knob + 6, y + 10, colour)
    elif word == "props":
        b.polygon([(50, 12), (76, 52), (76, 66), (62, 82), (38, 82), (24, 66), (24, 52)], colour)
    elif word == "copy":
        b.frame(14, 12, 60, 66, 7, colour)
        b.rect(38, 34, 86, 88, colour)
    elif word in ("undo", "redo"):
        curved_arrow(b, colour, word == "redo")
    elif word == "delete":
        b.rect(22, 18, 78, 27, colour)
        b.rect(40, 10, 60, 20, colour)
        b.polygon([(26, 32), (74, 32), (68, 88), (32, 88)], colour)
    elif word == "pages":
        b.frame(26, 12, 78, 76, 6, colour)
        b.rect(14, 26, 66, 90, colour)
    elif word == "erase":
        picture_symbol(b, colour)
        b.line(12, 12, 88, 88, 8, RED)
    elif word == "grid":
        for v in (16, 38, 62, 84):
            b.rect(v - 3, 14, v + 3, 86, colour)
            b.rect(14, v - 3, 86, v + 3, colour)
    elif word == "align":
        b.rect(14, 18, 46, 42, colour)
        b.rect(14, 58, 74, 82, colour)
        for y in range(6, 96, 14):
            b.rect(10, y, 14, y + 8, colour)
    elif word == "front":
        stacked_squares(b, colour, True)
    elif word == "back":
        stacked_squares(b, colour, False)
    elif word == "color":
        for (x, y), paint in zip(((16, 16), (52, 16), (16, 52), (52, 52)), (RED, GOLD, GREEN, BLUE)):
            b.rounded(x, y, x + 32, y + 32, 6, paint)
    elif word == "nocolor":
        for i, paint in enumerate((RED, GOLD, GREEN, BLUE)):
            b.polygon([(50, 50)] + arc(50, 50, 36, i * 90, i * 90 + 90, 8), paint)
    elif word == "img-bw":
        b.polygon([(50, 50)] + arc(50, 50, 36, 90, 270, 16), (0, 0, 0, 255))
        b.polygon([(50, 50)] + arc(50, 50, 36, 270, 450, 16), WHITE)
        b.polyline(arc(50, 50, 36, 0, 360, 32), 4, colour)
    elif word == "img-sepia":
        b.ellipse(50, 50, 36, 36, SEPIA)
        b.polyline(arc(50, 50, 36, 0, 360, 32), 4, colour)
    elif word in ("img-left", "img-right"):
        picture_symbol(b, colour, 30, 34, 74, 78)
        clockwise = word == "img-right"
        points = arc(50, 40, 28, 200, 300) if clockwise else arc(50, 40, 28, 340, 240)
        b.polyline(points, 7, colour)
        end = points[-1]
        arrow_head(b, end[0] + (10 if clockwise else -10), end[1] + 2, 0 if clockwise else 180, 16, colour)
    elif word == "img-normal":
        picture_symbol(b, colour)
    elif word == "img-remove":
        picture_symbol(b, colour)
        b.line(16, 16, 84, 84, 9, RED)
        b.line(84, 16, 16, 84, 9, RED)
    elif word in ("mirror-h", "mirror-v"):
        mirror(b, colour, word == "mirror-h")
    elif word.startswith("text-") and word[5:] in ("left", "center", "right", "justify"):
        align = word[5:]
        widths = (70, 70, 70, 70) if align == "justify" else (70, 46, 62, 38)
        text_lines(b, colour, widths, "center" if align in ("center", "justify") else align)
    elif word.startswith("text-"):
        style = word[5:]
        letter = "B" if "bold" in style else "A"
        slant = 0.25 if "italic" in style else 0.0
        b.text(50, 50, letter, 64, colour, slant)
        if "bold" in style:
            b.text(53, 50, letter, 64, colour, slant)
    elif word in ("first", "previous", "next", "last"):
        pointing_left = word in ("first", "previous")
        tip, base = (22, 72) if pointing_left else (78, 28)
        b.polygon([(tip, 50), (base, 20), (base, 80)], colour)
        if word in ("first", "last"):
            bar = 14 if pointing_left else 78
            b.rect(bar, 20, bar + 8, 80, colour)
    elif word in ("tocover", "tofront", "toback", "tocontent"):
        labels = {"tocover": "U", "tofront": "V", "toback": "R", "tocontent": "I"}
        b.frame(18, 10, 82, 90, 6, colour)
        b.text(50, 52, labels[word], 46, colour)
    else:
        b.text(50, 50, word[:2], 44, colour)


TOOL_WORDS = {
    "newtext", "newimage", "properties", "props", "copy", "undo", "redo", "delete", "pages", "erase",
    "grid", "align", "front", "back", "color", "nocolor", "img-bw", "img-sepia", "img-left", "img-right",
    "img-normal", "img-remove", "mirror-h", "mirror-v", "text-left", "text-center", "text-right",
    "text-justify", "text-normal", "text-bold", "text-italic", "text-bolditalic",
}
NAVIGATOR_WORDS = {"first", "previous", "next", "last", "tocover", "tofront", "toback", "tocontent"}

# Product kinds of the start page and the card kinds of the wizard.
PRODUCTS = {"Lorvanta", "Kalender", "Karte", "Flipchart", "Leinwand", "Postkarte", "Grusskarte", "Klappkarte"}

# Bindings and frames of the demo's layouts.
COVERS = {"hard", "layflat", "heft", "soft", "Spiralbindung", "keine", "weiss", "schwarz", "2cm", "4cm"}

# The demo's layouts: page width and height in dots and the label on their button.
LAYOUTS = {
    "A4-hoch": (2480, 3508, "A4"),
    "quadrat-30": (3543, 3543, "30X30"),
    "wand-a3": (3508, 4961, "A3"),
    "tisch-a5": (2480, 1748, "A5"),
    "postkarte-a6": (1748, 1240, "A6"),
    "postkarte-quadrat": (1500, 1500, "QUADRAT"),
    "grusskarte-a6": (1748, 1240, "A6"),
    "klappkarte-a6": (1240, 1748, "A6"),
    "flipchart-a5": (2480, 1748, "A5"),
    "flipchart-a4": (3508, 2480, "A4"),
    "leinwand-30x20": (3543, 2362, "30X20"),
    "leinwand-60x40": (7087, 4724, "60X40"),
}


def smooth(width, height, draw):
    """Draws at a larger size and reduces, for smooth edges."""
    canvas = Canvas(width * SMOOTHING, height * SMOOTHING)
    draw(canvas)
    return canvas.downsampled(SMOOTHING)


def tool_button(word, state, size=40):
    """A square tool button: light when normal, orange when active, grey when disabled."""
    background, ink = {"normal": (WHITE, BLUE), "act": (ORANGE, WHITE), "dis": (LIGHT_GREY, GREY)}[state]

    def draw(canvas):
        b = Box(canvas)
        b.rounded(2, 2, 98, 98, 18, LIGHT_BLUE if state == "normal" else background)
        b.rounded(6, 6, 94, 94, 15, background)
        draw_tool(Box(canvas, canvas.width * 0.18, canvas.height * 0.18, canvas.width * 0.64,
                      canvas.height * 0.64), word, ink)

    return smooth(size, size, draw)


def cancel_button():
    def draw(canvas):
        b = Box(canvas)
        b.ellipse(50, 50, 48, 48, LIGHT_BLUE)
        b.ellipse(50, 50, 44, 44, BLUE)
        b.line(34, 34, 66, 66, 9, WHITE)
        b.line(66, 34, 34, 66, 9, WHITE)

    return smooth(63, 63, draw)


def button_piece(part, kind, active):
    """Left, middle or right piece of a stretched text button."""
    height = 40 if kind == "large" else 28
    width = {"left": 14, "middle": 8, "right": 14}[part]
    top, bottom = ((0xF0, 0xA8, 0x50, 255), ORANGE) if active else ((0x3A, 0x7C, 0xAE, 255), BLUE)

    def draw(canvas):
        fill = Canvas(canvas.width, canvas.height)
        fill.gradient(0, 0, fill.width, fill.height, top, bottom)
        mask = Canvas(canvas.width, canvas.height)
        radius = canvas.height * 0.3
        # Draw the rounded end on a wider shape and keep the part that belongs here.
        if part == "middle":
            mask.rect(0, 0, mask.width, mask.height, WHITE)
        elif part == "left":
            mask.rounded(0, 0, mask.width * 3, mask.height, radius, WHITE)
        else:
            mask.rounded(-mask.width * 2, 0, mask.width, mask.height, radius, WHITE)
        for i in range(0, len(canvas.pixels), 4):
            if mask.pixels[i + 3]:
                canvas.pixels[i:i + 4] = fill.pixels[i:i + 4]

    return smooth(width, height, draw)


def chooser_slot(number, filled):
    def draw(canvas):
        b = Box(canvas)
        if filled:
            b.rounded(2, 2, 98, 98, 8, LIGHT_BLUE)
            b.rounded(4, 4, 96, 96, 7, WHITE)
        else:
            b.rounded(2, 2, 98, 98, 8, SAND)
            b.rounded(4, 4, 96, 96, 7, PAPER)
            b.text(50, 50, str(number), 18, LIGHT_GREY)

    return smooth(160, 130, draw)


def chooser_arrow(left, active):
    def draw(canvas):
        b = Box(canvas)
        colour = BLUE if active else LIGHT_GREY
        tip, base = (20, 80) if left else (80, 20)
        b.polygon([(tip, 50), (base, 38), (base, 62)], colour)

    return smooth(40, 130, draw)


def product_picture(b, name, ink):
    """Pictograms of products, bindings and frames in the design box."""
    if name in ("Lorvanta", "hard"):
        b.rect(26, 16, 80, 86, ink)
        b.rect(20, 16, 28, 86, BLUE if ink != BLUE else ORANGE)
        b.rect(34, 30, 72, 52, WHITE)
    elif name == "layflat":
        b.polygon([(8, 30), (50, 40), (50, 84), (8, 74)], ink)
        b.polygon([(92, 30), (50, 40), (50, 84), (92, 74)], ink)
        b.line(50, 40, 50, 84, 2, WHITE)
    elif name in ("soft", "heft"):
        b.rect(26, 18, 76, 84, ink)
        if name == "heft":
            for y in (36, 64):
                b.rect(24, y, 30, y + 6, WHITE)
    elif name in ("Kalender", "Spiralbindung"):
        b.rect(20, 24, 80, 86, ink)
        for x in range(26, 78, 10):
            b.ellipse(x + 2, 24, 3, 7, INK)
        b.rect(26, 34, 74, 58, WHITE)
        for x in range(28, 74, 9):
            for y in (64, 74):
                b.rect(x, y, x + 5, y + 5, WHITE)
    elif name in ("Karte", "Postkarte", "keine"):
        b.rect(14, 28, 86, 76, ink)
        b.rect(56, 34, 66, 46, WHITE)
        for y in (54, 62, 70):
            b.rect(22, y, 48, y + 3, WHITE)
    elif name == "Grusskarte":
        b.rect(22, 20, 78, 86, ink)
        b.polygon([(50, 70), (34, 52), (36, 40), (50, 46), (64, 40), (66, 52)], WHITE)
    elif name == "Klappkarte":
        b.polygon([(14, 24), (50, 30), (50, 86), (14, 80)], ink)
        b.polygon([(86, 24), (50, 30), (50, 86), (86, 80)], ink)
        b.line(50, 30, 50, 86, 2, WHITE)
    elif name in ("Flipchart", "weiss", "schwarz"):
        backing = {"weiss": WHITE, "schwarz": INK}.get(name, ink)
        b.polygon([(30, 20), (70, 20), (86, 86), (14, 86)], backing)
        b.polyline([(30, 20), (70, 20), (86, 86), (14, 86), (30, 20)], 3, ink)
        b.rect(34, 14, 66, 22, INK)
    elif name in ("Leinwand", "2cm", "4cm"):
        depth = {"2cm": 6, "4cm": 12}.get(name, 8)
        b.polygon([(20, 20), (80, 20), (80 + depth, 20 + depth), (80 + depth, 80 + depth),
                   (20 + depth, 80 + depth), (20, 80)], SEPIA)
        b.rect(20, 20, 80, 80, ink)
        b.polygon([(26, 74), (42, 46), (54, 62), (62, 52), (74, 74)], WHITE)
    else:
        b.text(50, 50, name, 20, ink)


def product_button(name, active):
    def draw(canvas):
        b = Box(canvas)
        b.rounded(1, 1, 99, 99, 10, ORANGE if active else LIGHT_BLUE)
        b.rounded(3, 3, 97, 97, 9, (0xFD, 0xEB, 0xD3, 255) if active else WHITE)
        product_picture(Box(canvas, canvas.width * 0.1, canvas.height * 0.06, canvas.width * 0.8,
                            canvas.height * 0.8), name, ORANGE if active else BLUE)

    return smooth(120, 100, draw)


def layout_button(name, active):
    width, height, label = LAYOUTS[name]

    def draw(canvas):
        b = Box(canvas)
        b.rounded(1, 1, 99, 99, 10, ORANGE if active else LIGHT_BLUE)
        b.rounded(3, 3, 97, 97, 9, (0xFD, 0xEB, 0xD3, 255) if active else WHITE)
        fit = min(70 / width * 120, 64 / height * 100)
        w = width * fit / 120
        h = height * fit / 100
        b.rect(50 - w / 2, 44 - h / 2, 50 + w / 2, 44 + h / 2, ORANGE if active else BLUE)
        b.text(50, 88, label, 11, INK)

    return smooth(120, 100, draw)


def format_preview(name, kind):
    """The calendar format buttons and the canvas overlays: the page in proportion."""
    width, height, _ = LAYOUTS[name]
    longest = 140 if kind == "calendar" else 260
    w = round(longest * min(1.0, width / height))
    h = round(longest * min(1.0, height / width))
    canvas = Canvas(w, h, WHITE)
    b = Box(canvas)
    if kind == "calendar":
        b.rect(0, 0, 100, 8, INK)
        b.rect(8, 14, 92, 56, LIGHT_BLUE)
        for i in range(35):
            x, y = 8 + (i % 7) * 12, 62 + (i // 7) * 7
            b.rect(x, y, x + 8, y + 4, GREY)
    else:
        canvas.gradient(0, 0, w, h, (0x7F, 0xB3, 0xD5, 255), (0xF6, 0xE7, 0xC1, 255))
        b.polygon([(0, 100), (30, 55), (50, 75), (70, 45), (100, 100)], GREEN)
        b.ellipse(78, 24, 8, 8 * w / h, GOLD)
        b.frame(0, 0, 100, 100, 2, (0x55, 0x40, 0x2A, 255))
    return canvas


def file_symbol(name):
    def draw(canvas):
        b = Box(canvas)
        if name in ("fm-folder", "fm-folder-up"):
            b.polygon([(6, 24), (38, 24), (46, 34), (94, 34), (94, 86), (6, 86)], GOLD)
            b.rect(6, 40, 94, 86, (0xF0, 0xC0, 0x50, 255))
            if name == "fm-folder-up":
                b.polygon([(50, 42), (70, 64), (58, 64), (58, 80), (42, 80), (42, 64), (30, 64)], BLUE)
        elif name == "fm-check":
            b.polyline([(14, 52), (40, 78), (88, 22)], 16, GREEN)
        elif name == "fm-wait":
            b.polygon([(22, 10), (78, 10), (54, 50), (78, 90), (22, 90), (46, 50)], GREY)
            b.polygon([(34, 78), (66, 78), (50, 60)], GOLD)
            b.rect(18, 6, 82, 12, INK)
            b.rect(18, 88, 82, 94, INK)

    size = 24 if name in ("fm-folder", "fm-check") else 32
    return smooth(size, size, draw)


def placeholder(size=100):
    def draw(canvas):
        b = Box(canvas)
        b.rect(0, 0, 100, 100, (0xEE, 0xEE, 0xEE, 255))
        b.frame(0, 0, 100, 100, 3, LIGHT_GREY)
        picture_symbol(Box(canvas, canvas.width * 0.2, canvas.height * 0.2, canvas.width * 0.6,
                           canvas.height * 0.6), GREY)

    return smooth(size, size, draw)


def empty_product(name):
    picture = {"empty-book": "Lorvanta", "empty-calendar": "Kalender", "empty-card": "Karte",
               "empty-chart": "Flipchart"}[name]

    def draw(canvas):
        b = Box(canvas)
        b.rounded(2, 2, 98, 98, 8, LIGHT_GREY)
        b.rounded(4, 4, 96, 96, 7, WHITE)
        product_picture(Box(canvas, canvas.width * 0.15, canvas.height * 0.1, canvas.width * 0.7,
                            canvas.height * 0.7), picture, LIGHT_BLUE)
        b.text(50, 88, "LEER", 9, GREY)

    return smooth(100, 100, draw)


def banner(width, height, text, text_height=24):
    canvas = Canvas(width, height)
    canvas.gradient(0, 0, width, height, (0x2A, 0x72, 0xA3, 255), BLUE)
    canvas.rect(0, height - 4, width, height, ORANGE)
    Box(canvas).text(50, 48, text, text_height, WHITE)
    return canvas


def dialog_background():
    canvas = Canvas(900, 640, PAPER)
    canvas.gradient(0, 0, 900, 240, (0x2A, 0x72, 0xA3, 255), (0x9C, 0xC0, 0xD8, 255))
    for i in range(12):
        x = 40 + i * 72
        canvas.rounded(x, 36 + (i % 3) * 14, x + 56, 120 + (i % 3) * 14, 6, (255, 255, 255, 60 + (i % 4) * 30))
    canvas.centred_text(450, 200, "LORVANTA DEMO", 4, WHITE)
    canvas.rect(0, 338, 900, 342, SAND)
    return canvas


def dialog_strip(name):
    if name == "dialog-left":
        canvas = Canvas(120, 120)
        Box(canvas).polygon([(0, 100), (0, 0), (100, 100)], (0xB9, 0xC7, 0xD3, 160))
        return canvas
    canvas = Canvas(800, 12)
    canvas.gradient(0, 0, 800, 12, BLUE if name == "dialog-top" else LIGHT_BLUE,
                    LIGHT_BLUE if name == "dialog-top" else BLUE)
    return canvas


def canvas_background():
    canvas = Canvas(524, 400)
    canvas.gradient(0, 0, 524, 330, (0xF2, 0xEE, 0xE6, 255), (0xDD, 0xD6, 0xC8, 255))
    canvas.gradient(0, 330, 524, 400, (0xB0, 0x8A, 0x60, 255), (0x8A, 0x66, 0x44, 255))
    canvas.rect(0, 328, 524, 332, (0x70, 0x55, 0x3A, 255))
    return canvas


def app_icon():
    def draw(canvas):
        b = Box(canvas)
        b.rounded(4, 4, 96, 96, 20, BLUE)
        b.rect(30, 20, 72, 80, WHITE)
        b.rect(24, 20, 32, 80, ORANGE)
        b.polygon([(38, 68), (48, 48), (56, 60), (62, 52), (68, 68)], BLUE)
        b.ellipse(62, 34, 5, 5, ORANGE)

    # Reduced by two only: the icon is large and smooth enough so.
    canvas = Canvas(512, 512)
    draw(canvas)
    return canvas.downsampled(2)


def generic_tile(name):
    def draw(canvas):
        b = Box(canvas)
        b.rounded(2, 2, 98, 98, 10, LIGHT_BLUE)
        b.rounded(5, 5, 95, 95, 8, WHITE)
        b.text(50, 50, name.upper(), 16, BLUE)

    return smooth(64, 64, draw)


HEADINGS = {
    "heading-product": "W\u00c4HLEN SIE IHR PRODUKT",
    "heading-layout": "W\u00c4HLEN SIE DAS FORMAT",
    "heading-template": "W\u00c4HLEN SIE EINE VORLAGE",
    "heading-cover": "W\u00c4HLEN SIE DEN EINBAND",
    "heading-copycount": "WIE VIELE EXEMPLARE?",
    "heading-pagecount": "WIE VIELE SEITEN?",
}


def draw_named(name):
    """The picture for one image name of resource.xml."""
    if name == "APPICON":
        return app_icon()
    if name in ("dummy", "template-none", "platzhalter"):
        return placeholder()
    if name == "head":
        return banner(220, 60, "LORVANTA DEMO", 30)
    if name == "welcome":
        return banner(900, 140, "WILLKOMMEN BEI LORVANTA DEMO", 22)
    if name == "dialog-bg1":
        return dialog_background()
    if name in ("dialog-top", "dialog-bottom", "dialog-left"):
        return dialog_strip(name)
    if name in HEADINGS:
        return banner(900, 88, HEADINGS[name], 30)
    if name.startswith("empty-"):
        return empty_product(name)
    if name == "canvas-bg":
        return canvas_background()
    if name.startswith("fm-"):
        return file_symbol(name)
    if name == "button-cancel":
        return cancel_button()
    if name.startswith("chooser-"):
        rest = name[len("chooser-"):]
        if rest in ("aleft", "aright", "left", "right"):
            return chooser_arrow(rest.endswith("left"), rest.startswith("a"))
        return chooser_slot(int(rest[-1]), rest.startswith("a"))
    if name.startswith("calendar-") and name[9:] in LAYOUTS:
        return format_preview(name[9:], "calendar")
    if name.startswith("canvas-") and name[7:] in LAYOUTS:
        return format_preview(name[7:], "canvas")
    if name.startswith("button-"):
        return draw_button(name)
    return generic_tile(name)


def draw_button(name):
    word = name[len("button-"):]
    state = "normal"
    for prefix, kind in (("act-", "act"), ("dis-", "dis")):
        if word.startswith(prefix):
            word, state = word[len(prefix):], kind
    for part in ("left", "middle", "right"):
        for kind in ("large", "menu"):
            if word == "%s-%s" % (part, kind):
                return button_piece(part, kind, state == "act")
    if word in TOOL_WORDS:
        return tool_button(word, state)
    if word in NAVIGATOR_WORDS:
        return tool_button(word, state, 32)
    if word in PRODUCTS or word in COVERS:
        return product_button(word, state == "act")
    if word in LAYOUTS:
        return layout_button(word, state == "act")
    return generic_tile(word)
