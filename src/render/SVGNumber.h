// Number reading of the SVG reader: what atof reads in the "C" locale
// (leading white space, sign, digits, point, exponent), independent of the
// locale of the process and of the thread. A number that is not finite
// (1e400, "nan", "inf") throws agg::svg::exception.
#pragma once

#include <cstddef>
#include <vector>

// Reads a number at text; end (when not null) receives where reading stopped.
double ParseSVGNumber(const char* text, const char** end = nullptr);

// Reads each run of number characters ("0123456789+-.eE") in [begin, end) as
// one number (so "10-5" is 10) and appends it to numbers; more than maxCount
// numbers throw "parse_transform_args: Too many arguments".
void ReadNumberRuns(const char* begin, const char* end, size_t maxCount, std::vector<double>& numbers);
