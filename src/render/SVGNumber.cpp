/*
 * Reads SVG numbers with strtod_l in a fixed "C" locale and rejects infinities and NaN. It also
 * splits argument text into runs of number characters, each read on its own, up to a maximum
 * count.
 */
#include "render/SVGNumber.h"

#include "render/SVGException.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <locale.h>

namespace {

// The "C" locale as an object of its own: strtod_l reads with it whatever
// locale the process or the calling thread has.
locale_t CLocale()
{
    // Created on the first call and kept for the rest of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

bool IsNumberCharacter(char c)
{
    // The zero check matters: strchr also finds the terminator, so without it '\0' would count as
    // a number character.
    return c != 0 && std::strchr("0123456789+-.eE", c) != nullptr;
}

}

double ParseSVGNumber(const char* text, const char** end)
{
    char* stop = nullptr;
    // With no digits at text, strtod_l returns 0 and leaves stop at text, so such input reads as 0
    // rather than throwing.
    const double value = strtod_l(text, &stop, CLocale());
    if (!std::isfinite(value))
        throw agg::svg::exception("parse_number: Invalid number");
    if (end)
        *end = stop;
    return value;
}

void ReadNumberRuns(const char* begin, const char* end, size_t maxCount, std::vector<double>& numbers)
{
    for (const char* p = begin; p < end;) {
        if (!IsNumberCharacter(*p)) {
            ++p;
            continue;
        }
        const char* runEnd = p;
        while (runEnd < end && IsNumberCharacter(*runEnd))
            ++runEnd;
        // Checked before appending, so exactly maxCount numbers pass and the next run throws.
        if (numbers.size() == maxCount)
            throw agg::svg::exception("parse_transform_args: Too many arguments");
        // The run is copied so reading stops at its end; a run such as "1e" reads as 1.
        numbers.push_back(ParseSVGNumber(std::string(p, runEnd).c_str()));
        p = runEnd;
    }
}
