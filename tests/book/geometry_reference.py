#!/usr/bin/env python3
"""Reference model of the page grid's snapping and of the trimmed
background's crop, written from their formulas alone. Reads one case per
line on standard input and prints one answer per line:

  snap <spacing in> <snap in> <dpi> <page width> <left-hand 0|1> <x> <y>
      -> "<x> <y>"
  trim <left margin> <top margin> <page width> <outer width> <crop width> <crop x> <crop y>
      -> "<crop x> <crop y> <crop width>"

Rounding is half away from zero, as the program's lround.
"""
import math
import sys


def round_half_away(value):
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def snap(v, spacing, distance, dpi):
    a = abs(v / dpi)
    r = math.fmod(a, spacing)
    if r < distance:
        a -= r
    elif r > spacing - distance:
        a += spacing - r
    return round_half_away(math.copysign(a, v) * dpi if v != 0 else 0.0)


def mul_div_round(a, b, c):
    return round_half_away(a * b / c)


for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "snap":
        spacing, distance, dpi = float(words[1]), float(words[2]), float(words[3])
        width, left_hand, x, y = (int(w) for w in words[4:8])
        if spacing > 0 and distance > 0:
            x = snap(x - width, spacing, distance, dpi) + width if left_hand else snap(x, spacing, distance, dpi)
            y = snap(y, spacing, distance, dpi)
        print(x, y)
    elif words[0] == "trim":
        left, top, width, outer, crop, cx, cy = (float(w) for w in words[1:8])
        print(mul_div_round(left, crop, outer) + int(cx), mul_div_round(top, crop, outer) + int(cy),
              mul_div_round(width, crop, outer))
