/*
 * Parses an SVG transform list and applies it to a matrix. ApplySVGTransform scans the text and,
 * at a lowercase letter, matches a keyword from kKeywords. It reads the numbers in that keyword's
 * parentheses, and the keyword's function builds a matrix that is premultiplied into the target.
 * Characters that start no keyword are stepped over one at a time, so commas and spaces between
 * items are skipped.
 */
#include "render/SVGTransform.h"

#include "render/SVGException.h"
#include "render/SVGNumber.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// The numbers between the first "(" after start and the first ")" after it.
// Answers the length up to and including the ")".
size_t ReadArguments(const char* start, size_t maxCount, std::vector<double>& args)
{
    // The ")" is searched for only after the "(", and the returned length lets the caller resume
    // after this item.
    const char* open = std::strchr(start, '(');
    const char* close = open ? std::strchr(open, ')') : nullptr;
    if (!close)
        throw agg::svg::exception("parse_transform_args: Invalid syntax");
    ReadNumberRuns(open + 1, close, maxCount, args);
    return close + 1 - start;
}

double Arg(const std::vector<double>& args, size_t index, double fallback = 0.0)
{
    return index < args.size() ? args[index] : fallback;
}

agg::trans_affine Matrix(const std::vector<double>& a)
{
    if (a.size() != 6)
        throw agg::svg::exception("parse_matrix: Invalid number of arguments");
    return agg::trans_affine(a[0], a[1], a[2], a[3], a[4], a[5]);
}

agg::trans_affine Translate(const std::vector<double>& a)
{
    // Missing arguments are 0: translate(5) moves by (5, 0).
    return agg::trans_affine_translation(Arg(a, 0), Arg(a, 1));
}

agg::trans_affine Rotate(const std::vector<double>& a)
{
    // One argument rotates about the origin. Three rotate about (a[1], a[2]) by moving that point
    // to the origin, rotating and moving it back. Any other count throws.
    if (a.size() == 1)
        return agg::trans_affine_rotation(Radians(a[0]));
    if (a.size() != 3)
        throw agg::svg::exception("parse_rotate: Invalid number of arguments");
    agg::trans_affine m = agg::trans_affine_translation(-a[1], -a[2]);
    m *= agg::trans_affine_rotation(Radians(a[0]));
    m *= agg::trans_affine_translation(a[1], a[2]);
    return m;
}

agg::trans_affine Scale(const std::vector<double>& a)
{
    // The y factor defaults to the x factor, so scale(2) scales by (2, 2).
    return agg::trans_affine_scaling(Arg(a, 0), Arg(a, 1, Arg(a, 0)));
}

agg::trans_affine SkewX(const std::vector<double>& a)
{
    // The tangent goes into the x-by-y shear slot, so x becomes x + tan(angle) * y.
    return agg::trans_affine(1, 0, std::tan(Radians(Arg(a, 0))), 1, 0, 0);
}

agg::trans_affine SkewY(const std::vector<double>& a)
{
    return agg::trans_affine(1, std::tan(Radians(Arg(a, 0))), 0, 1, 0, 0);
}

struct Keyword {
    const char* name;
    size_t maxArgs;
    agg::trans_affine (*make)(const std::vector<double>&);
};

const Keyword kKeywords[] = {
    {"matrix", 6, Matrix}, {"translate", 2, Translate}, {"rotate", 3, Rotate},
    {"scale", 2, Scale},   {"skewX", 1, SkewX},         {"skewY", 1, SkewY},
};

}

void ApplySVGTransform(const char* text, agg::trans_affine& transform)
{
    const char* p = text;
    while (*p) {
        const Keyword* keyword = nullptr;
        if (*p >= 'a' && *p <= 'z') {
            for (const Keyword& k : kKeywords) {
                if (std::strncmp(p, k.name, std::strlen(k.name)) == 0)
                    keyword = &k;
            }
        }
        if (!keyword) {
            ++p;
            continue;
        }
        std::vector<double> args;
        p += ReadArguments(p, keyword->maxArgs, args);
        // premultiply makes this item act on points before what is already in transform:
        // "translate(10,0) scale(2)" maps (1, 0) to (2, 0) and then to (12, 0).
        transform.premultiply(keyword->make(args));
    }
}
