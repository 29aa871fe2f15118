#!/usr/bin/env python3
"""Describes an order package as Python's zipfile reads it, for the tests.

One line per entry, in archive order:
  entry <name> <method> <size> <crc> <sha256 of the stored bytes> <sha256 of the data> <date and time>
then the picture references of "book.dat" and whether it holds "origFile":
  references <name> <name> ...
  origFile <count>
Reading every entry checks its CRC; a broken archive ends with exit status 1.
"""
import hashlib
import re
import struct
import sys
import zipfile


def stored_bytes(handle, info):
    handle.seek(info.header_offset)
    header = handle.read(30)
    name_length, extra_length = struct.unpack("<HH", header[26:30])
    handle.seek(info.header_offset + 30 + name_length + extra_length)
    return handle.read(info.compress_size)


def main(path):
    with zipfile.ZipFile(path) as archive, open(path, "rb") as handle:
        book = b""
        for info in archive.infolist():
            data = archive.read(info)
            if info.filename == "book.dat":
                book = data
            raw = stored_bytes(handle, info)
            print("entry", info.filename, info.compress_type, info.file_size, "%08x" % info.CRC,
                  hashlib.sha256(raw).hexdigest(), hashlib.sha256(data).hexdigest(),
                  "%04d-%02d-%02dT%02d:%02d:%02d" % info.date_time)
        text = book.decode("utf-8")
        print("references", *re.findall(r'\sfile="([^"]*)"', text))
        print("origFile", len(re.findall(r"\sorigFile=", text)))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (zipfile.BadZipFile, OSError, UnicodeDecodeError) as error:
        print("broken:", error)
        sys.exit(1)
