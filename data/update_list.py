#!/usr/bin/env python3
"""Writes the installed update list "update.xml" of the program folder: one
"linux64" entry naming each given file of the folder with its size and MD5
digest. Files that do not exist (yet) are left out. The list is written
beside the target and renamed over it."""

import argparse
import hashlib
import os
import sys
from xml.sax.saxutils import escape, quoteattr

EXECUTABLES = ("lorvanta-designer",)


def file_element(folder, name):
    path = os.path.join(folder, name)
    digest = hashlib.md5()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return '<File src=%s dst=%s md5="%s" size="%d" executable="%s"/>' % (
        quoteattr("files/linux64/" + name), quoteattr(name), digest.hexdigest(), os.path.getsize(path),
        "true" if name in EXECUTABLES else "false")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", required=True, help="the program folder")
    parser.add_argument("--output", required=True)
    parser.add_argument("--description", default="Lorvanta-Designer für Linux")
    parser.add_argument("files", nargs="+", help="names of files in the program folder")
    args = parser.parse_args()
    elements = [file_element(args.folder, name) for name in args.files
                if os.path.isfile(os.path.join(args.folder, name))]
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<Updates><Update platform="linux64" mandatory="false">'
            "<Description>%s</Description>%s</Update></Updates>\n" % (escape(args.description), "".join(elements)))
    temporary = args.output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
