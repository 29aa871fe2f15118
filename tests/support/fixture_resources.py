#!/usr/bin/env python3
"""Builds the resource archives the window tests run on, from the demo
tenant's built archive: the same description (texts, fonts, shapes, export
methods, countries, tenant), but every one of the 29 named colours and every
skin bitmap a solid colour of its own, so that a probe of a painted pixel
tells which colour or bitmap was drawn there. The bitmaps keep the demo's
sizes. One archive is written per "style" text:

    <output>/<variant>/resource.db   variant "default" (empty style), "KVR", "Tessaline"
    <output>/colours.txt             "name RRGGBB" for each colour and bitmap

The variant "demo-Tessaline" is the demo's archive itself, its real colours
and skins, with the style "Tessaline": the demo as that style shows it.

Two further image names test the fallbacks: "fixture-broken" names an entry
that does not decode and "fixture-missing" one the archive lacks. The text
"fixture" holds the variant's name."""

import argparse
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

sys.dont_write_bytecode = True
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
sys.path.insert(0, DATA)

from pack_resources import write_archive  # noqa: E402
from raster import Canvas  # noqa: E402

VARIANTS = {"default": "", "KVR": "KVR", "Tessaline": "Tessaline"}
DEMO_VARIANTS = {"demo-Tessaline": "Tessaline"}

# In the order of the style's accessors.
COLOUR_NAMES = [
    "background", "text", "headline", "warning", "linkBackground", "linkText", "buttonBackground",
    "buttonText", "buttonActiveBackground", "buttonActiveText", "buttonDisabledBackground",
    "buttonDisabledText", "dialogOuterBorder", "dialogTitleBackground", "dialogTitleText",
    "dialogInnerBorder", "dialogBackground", "dialogText", "leftBackground", "leftText",
    "rightBackground", "rightText", "tabBackground", "tabText", "tabActiveBackground", "tabActiveText",
    "menuBackground", "menuText", "border",
]

BROKEN = "fixture-broken"
MISSING = "fixture-missing"


LEVELS = (16, 52, 88, 124, 160, 196, 232)


def palette(index):
    """The index-th colour of a grid with 36 steps between levels, so that
    any two differ by 36 in some channel; black and white are not in it."""
    count = len(LEVELS)
    if index >= count ** 3:
        raise ValueError("more colours and bitmaps than the palette holds")
    return (LEVELS[index // (count * count)], LEVELS[(index // count) % count], LEVELS[index % count])


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def read_demo(path):
    with zipfile.ZipFile(path) as archive:
        return {name: archive.read(name) for name in archive.namelist()}


def set_text(parent, tag, name, text):
    element = parent.find("./%s[@name='%s']" % (tag, name))
    if element is None:
        element = ElementTree.SubElement(parent, tag, {"name": name})
    element.text = text


def write_variant(root, members, variant, style, output):
    """The archive of the description with the variant's style and name,
    then the other members."""
    strings = root.find("./Strings")
    set_text(strings, "String", "style", style)
    set_text(strings, "String", "fixture", variant)
    description = ElementTree.tostring(root, encoding="utf-8", xml_declaration=True)
    write_archive([("resource.xml", description)] + members, os.path.join(output, variant, "resource.db"))


def build_demo_variants(demo, output):
    root = ElementTree.fromstring(demo["resource.xml"])
    members = [(name, data) for name, data in demo.items() if name != "resource.xml"]
    for variant, style in DEMO_VARIANTS.items():
        write_variant(root, members, variant, style, output)


def build(demo, output):
    build_demo_variants(demo, output)
    root = ElementTree.fromstring(demo["resource.xml"])
    images = root.find("./Images")
    entries = {element.get("name"): element.text for element in images}
    names = sorted(entries)
    colours = {}
    pictures = {}
    for index, name in enumerate(COLOUR_NAMES + names):
        colours[name] = palette(index + 1)
    for name in names:
        width, height = png_size(demo[entries[name]])
        pictures["fixture/%s.png" % name] = Canvas(width, height, colours[name] + (255,)).png()
    images.clear()
    for name in names + [BROKEN, MISSING]:
        ElementTree.SubElement(images, "Image", {"name": name}).text = "fixture/%s.png" % name
    pictures["fixture/%s.png" % BROKEN] = b"\x89PNG\r\n\x1a\nkein Bild"

    colour_section = root.find("./Colors")
    colour_section.clear()
    for name in COLOUR_NAMES:
        ElementTree.SubElement(colour_section, "Color", {"name": name}).text = "%02x%02x%02x" % colours[name]

    kept = [(name, data) for name, data in demo.items()
            if name not in ("resource.xml",) and name not in entries.values()]
    for variant, style in VARIANTS.items():
        write_variant(root, kept + sorted(pictures.items()), variant, style, output)

    with open(os.path.join(output, "colours.txt"), "w", encoding="ascii") as table:
        for name in COLOUR_NAMES + names:
            table.write("%s %02x%02x%02x\n" % ((name,) + colours[name]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--demo", required=True, help="the demo tenant's built resource.db")
    parser.add_argument("--output", required=True, help="folder to write the fixture archives into")
    arguments = parser.parse_args()
    try:
        build(read_demo(arguments.demo), arguments.output)
    except (OSError, ValueError, KeyError, zipfile.BadZipFile) as error:
        print("fixture_resources: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
