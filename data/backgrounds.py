#!/usr/bin/env python3
"""Draws the demo tenant's picture backgrounds, seamless textures that the
layout file names by path relative to the program folder: a paper grain
("papier.jpg") and a linen weave ("leinen.jpg"). Each is drawn as a binary
PPM and compressed with cjpeg. The same inputs give the same files."""

import argparse
import os
import subprocess
import sys

SIZE = 512


def noise(seed):
    """A repeatable stream of numbers 0..255 (a linear congruential generator)."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield (state >> 16) & 0xFF


def paper():
    grain = noise(7)
    rows = []
    for _ in range(SIZE):
        row = bytearray()
        for _ in range(SIZE):
            shade = 238 + (next(grain) % 11) - 5
            row += bytes((shade, shade - 3, shade - 12))
        rows.append(bytes(row))
    return rows


def linen():
    grain = noise(11)
    threads = [next(grain) % 24 for _ in range(SIZE)]
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            # Warp and weft threads four pixels wide, crossing over and under.
            over = ((x // 4) + (y // 4)) % 2
            shade = 200 + (threads[x] if over else threads[y]) - (6 if (x % 4 == 0 or y % 4 == 0) else 0)
            row += bytes((shade, shade - 8, shade - 26))
        rows.append(bytes(row))
    return rows


TEXTURES = {"papier.jpg": paper, "leinen.jpg": linen}


def write_jpeg(rows, output):
    header = b"P6\n%d %d\n255\n" % (SIZE, SIZE)
    jpeg = subprocess.run(["cjpeg", "-quality", "85", "-optimize"], input=header + b"".join(rows),
                          stdout=subprocess.PIPE, check=True).stdout
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    # Renamed over the target only when complete.
    partial = output + ".part"
    with open(partial, "wb") as picture:
        picture.write(jpeg)
    os.replace(partial, output)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True, help="folder to write the backgrounds into")
    arguments = parser.parse_args()
    try:
        for name, draw in TEXTURES.items():
            write_jpeg(draw(), os.path.join(arguments.output, name))
    except (OSError, subprocess.CalledProcessError) as error:
        print("backgrounds: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
