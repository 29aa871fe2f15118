#!/usr/bin/env python3
"""Packs a tenant's resource archive "resource.db" from its source folder:
resource.xml (and layout.xml when there is one) with the web-service base
address filled in for "@BASE@", the skin bitmaps that resource.xml names
(drawn by skin_bitmaps.py unless the folder holds the picture itself) and the
SVG shapes and clip-art of the folder. The archive is a zip file with
deflated members and ASCII names; it is written beside the target and then
renamed over it. Any missing or broken input stops the build."""

import argparse
import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile
from xml.sax.saxutils import escape

# The drawing modules sit beside this script; no byte code goes into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import skin_bitmaps  # noqa: E402

PLACEHOLDER = "@BASE@"
# A fixed member date keeps the archive the same for the same inputs.
MEMBER_DATE = (2024, 1, 1, 0, 0, 0)


class PackError(Exception):
    pass


def filled_description(path, base):
    """The file's text with the base address filled in, checked to be well-formed XML."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    text = text.replace(PLACEHOLDER, escape(base, {'"': "&quot;"}))
    try:
        root = ElementTree.fromstring(text.encode("utf-8"))
    except ElementTree.ParseError as error:
        raise PackError("%s: %s" % (path, error))
    return text, root


def named_entries(root):
    """The archive members that resource.xml names: pictures, then drawings."""
    images = [element.text or "" for element in root.iterfind("./Images/Image")]
    drawings = []
    for element in root.iterfind("./Shapes/Shape"):
        drawings += [element.text or "", element.get("interior", "")]
    for element in root.iterfind("./Graphics/Graphic"):
        drawings.append(element.text or "")
    return sorted(set(images)), sorted(set(d for d in drawings if d))


def picture_bytes(source, entry):
    """A committed picture of the folder, or the drawing of its name."""
    committed = os.path.join(source, entry)
    if os.path.isfile(committed):
        with open(committed, "rb") as picture:
            return picture.read()
    stem = os.path.splitext(os.path.basename(entry))[0]
    return skin_bitmaps.draw_named(stem).png()


def folder_members(source, folder, extension):
    path = os.path.join(source, folder)
    if not os.path.isdir(path):
        return []
    return sorted("%s/%s" % (folder, name) for name in os.listdir(path) if name.endswith(extension))


def check_entry_name(entry):
    if not entry or not entry.isascii() or entry.startswith("/") or ".." in entry.split("/"):
        raise PackError("unusable archive entry name: %r" % entry)


def collect_members(source, base):
    """(entry name, bytes) in archive order."""
    description = os.path.join(source, "resource.xml")
    text, root = filled_description(description, base)
    if root.tag != "Resources":
        raise PackError("%s: the root element must be Resources" % description)
    members = [("resource.xml", text.encode("utf-8"))]
    layouts = os.path.join(source, "layout.xml")
    if os.path.isfile(layouts):
        layout_text, _ = filled_description(layouts, base)
        members.append(("layout.xml", layout_text.encode("utf-8")))
    images, drawings = named_entries(root)
    # The drawings are checked before the pictures are drawn, so that a
    # broken input fails at once.
    svgs = folder_members(source, "shapes", ".svg") + folder_members(source, "graphics", ".svg")
    missing = [entry for entry in drawings if entry not in svgs]
    if missing:
        raise PackError("resource.xml names drawings that are missing: %s" % ", ".join(missing))
    drawing_members = []
    for entry in svgs:
        check_entry_name(entry)
        with open(os.path.join(source, entry), "rb") as drawing:
            data = drawing.read()
        try:
            ElementTree.fromstring(data)
        except ElementTree.ParseError as error:
            raise PackError("%s: %s" % (entry, error))
        drawing_members.append((entry, data))
    for entry in images:
        check_entry_name(entry)
    members += [(entry, picture_bytes(source, entry)) for entry in images]
    members += drawing_members
    return members


def write_archive(members, output):
    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(prefix=".resource-", suffix=".db", dir=folder)
    os.close(handle)
    try:
        with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
            for entry, data in members:
                info = zipfile.ZipInfo(entry, MEMBER_DATE)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                archive.writestr(info, data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, output)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True, help="the tenant's source folder (holding resource.xml)")
    parser.add_argument("--base", required=True, help="base address of the tenant's web services")
    parser.add_argument("--output", required=True, help="path of the archive to write")
    arguments = parser.parse_args()
    try:
        write_archive(collect_members(arguments.source, arguments.base), arguments.output)
    except (PackError, OSError) as error:
        print("pack_resources: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
