// Number reading of the SVG reader: what atof reads in the "C" locale
// (leading white space, sign, digits, point, exponent), independent of the
// locale of the process and of the thread. A number that is not finite
// (1e400, "nan", "inf") throws agg::svg::exception.
#pragma once

// Reads a number at text; end (when not null) receives where reading stopped.
double ParseSVGNumber(const char* text, const char** end = nullptr);
