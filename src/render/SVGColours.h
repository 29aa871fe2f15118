// The colour keywords the SVG reader knows: the 147 of SVG 1.1 (exact case)
// and, after them, "zzzzzzzzzzz" for transparent black.
#pragma once

#include <agg_color_rgba.h>

#include <cstddef>
#include <string>

// Looks a keyword up; false when the name is not in the table.
bool FindSVGColour(const std::string& name, agg::rgba8& colour);
// The table in order, for checks against other renderers.
size_t SVGColourCount();
const char* SVGColourName(size_t index);

// An SVG colour value: leading spaces skipped; "#" and a hexadecimal number
// (red in bits 16-23, no three-digit form), or a keyword. Throws
// agg::svg::exception for a name longer than 21 characters or not in the
// table.
agg::rgba8 ParseSVGColour(const char* text);
