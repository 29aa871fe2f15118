#!/usr/bin/env python3
"""Reference model of how the spell checker splits a text into words,
written from the delimiter rule alone: words end at tab, line feed, carriage
return, blank and the printable ASCII punctuation (33-47, 58-64, 91-96,
123-126); a run of these is one break; everything else belongs to a word.

Reads one text per line on standard input, as the hexadecimal digits of its
UTF-8 bytes, and prints one line per text: the words' "begin end" character
(code point) ranges, all on the line, separated by blanks.
"""
import re
import sys

CODES = [9, 10, 13, 32] + list(range(33, 48)) + list(range(58, 65)) + \
    list(range(91, 97)) + list(range(123, 127))
WORD = re.compile("[^" + "".join(re.escape(chr(c)) for c in CODES) + "]+")

for line in sys.stdin:
    text = bytes.fromhex(line.strip()).decode("utf-8")
    print(" ".join("%d %d" % (m.start(), m.end()) for m in WORD.finditer(text)))
