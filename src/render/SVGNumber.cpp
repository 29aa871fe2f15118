#include "render/SVGNumber.h"

#include "render/SVGException.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The "C" locale as an object of its own: strtod_l reads with it whatever
// locale the process or the calling thread has.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}

double ParseSVGNumber(const char* text, const char** end)
{
    char* stop = nullptr;
    const double value = strtod_l(text, &stop, CLocale());
    if (!std::isfinite(value))
        throw agg::svg::exception("parse_number: Invalid number");
    if (end)
        *end = stop;
    return value;
}
