// Reads SVG bytes into a new graphic. Anything the reader cannot read (broken
// XML, bad numbers, unknown colours, an unfinished path) gives null; nothing
// is reported. Numbers are read as the "C" locale reads them without
// switching any locale, so it may run on any thread. The caller owns the
// result.
#pragma once

class AGGPathRenderer;

AGGPathRenderer* LoadSVG(const char* data, int length);
