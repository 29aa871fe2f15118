/*
 * Every scaling helper goes through ScaleInto. It chooses whether the result spans the target's
 * width or its height, derives the other side from the source's aspect ratio, and passes the size
 * to PlaceInto, which aligns it by the flags. The return value is the scale factor from source to
 * result.
 */
#include "render/RectHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

const int kCentreHorizontal = 0x100;
const int kRight = 0x200;
const int kBottom = 0x400;
const int kCentreVertical = 0x800;

// Offset of a length inside a span: centred (halves truncate toward zero),
// at the far edge, or at the start.
int Place(int length, int span, bool centre, bool farEdge)
{
    // Centring is tested first, so it wins over the far edge. Example: a length of 5 in a span of
    // 10 gives an offset of 2.
    if (centre)
        return (span - length) / 2;
    if (farEdge)
        return span - length;
    return 0;
}

// Positions a result of the given size in target by the flags and stores it.
void PlaceInto(const wxSize& size, const wxRect& target, wxRect* out, int flags)
{
    if (!out)
        return;
    const int x = target.x + Place(size.x, target.width, flags & kCentreHorizontal, flags & kRight);
    const int y = target.y + Place(size.y, target.height, flags & kCentreVertical, flags & kBottom);
    *out = wxRect(x, y, size.x, size.y);
}

bool HasZeroDimension(const wxRect& source, const wxRect& target)
{
    return source.width == 0 || target.width == 0 || source.height == 0 || target.height == 0;
}

double Aspect(int width, int height)
{
    return static_cast<double>(width) / height;
}

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

}

namespace {

enum class Sizing { Fit, Cover, ToWidth, ToHeight };

// The common body of the scaling helpers: a result of source's aspect ratio
// that takes target's full width or full height, placed by flags.
double ScaleInto(const wxRect& source, const wxRect& target, wxRect* out, int flags, Sizing sizing)
{
    // This check keeps Aspect from dividing by zero.
    if (HasZeroDimension(source, target)) {
        PlaceInto(wxSize(0, 0), target, out, flags);
        return 0.0;
    }
    const double r = Aspect(source.width, source.height);
    const double targetAspect = Aspect(target.width, target.height);
    bool byWidth = sizing == Sizing::ToWidth;
    if (sizing == Sizing::Fit)
        byWidth = r > targetAspect;
    else if (sizing == Sizing::Cover)
        byWidth = targetAspect > r;
    const bool cover = sizing == Sizing::Cover;
    if (byWidth) {
        const int height = Round(target.width / r);
        // Taking the maximum keeps a covering result from ending up smaller than the target after
        // rounding.
        PlaceInto(wxSize(target.width, cover ? std::max(target.height, height) : height), target, out, flags);
        return static_cast<double>(target.width) / source.width;
    }
    // The height-spanning case serves ToHeight and any Fit or Cover case that does not span the
    // width.
    const int width = Round(r * target.height);
    PlaceInto(wxSize(cover ? std::max(target.width, width) : width, target.height), target, out, flags);
    return static_cast<double>(target.height) / source.height;
}

}

double FitRect(const wxRect& source, const wxRect& target, wxRect* out, int flags)
{
    return ScaleInto(source, target, out, flags, Sizing::Fit);
}

double CoverRect(const wxRect& source, const wxRect& target, wxRect* out, int flags)
{
    return ScaleInto(source, target, out, flags, Sizing::Cover);
}

void AlignRect(const wxRect& source, const wxRect& target, wxRect* out, int flags)
{
    PlaceInto(source.GetSize(), target, out, flags);
}

double FitRectToHeight(const wxRect& source, const wxRect& target, wxRect* out, int flags)
{
    return ScaleInto(source, target, out, flags, Sizing::ToHeight);
}

double FitRectToWidth(const wxRect& source, const wxRect& target, wxRect* out, int flags)
{
    return ScaleInto(source, target, out, flags, Sizing::ToWidth);
}

void ScaleRect(const wxRect& rect, wxRect* out, double factor)
{
    if (!out)
        return;
    *out = wxRect(Round(rect.x * factor), Round(rect.y * factor), Round(rect.width * factor),
                  Round(rect.height * factor));
}

wxPoint RectCentre(const wxRect& rect)
{
    // Halving truncates toward zero, so a rectangle 5 wide at x = 0 has its centre at x = 2.
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

namespace {

// Distance of a coordinate outside the span [start, start + length], 0 inside.
int OffsetFromSpan(int value, int start, int length)
{
    if (value < start)
        return value - start;
    // A point on the far edge counts as inside. Example: x = 15 against the span 0 to 10 gives 5,
    // and x = -3 gives -3.
    return std::max(0, value - (start + length));
}

}

wxPoint OffsetFromRect(const wxPoint& point, const wxRect& rect)
{
    return wxPoint(OffsetFromSpan(point.x, rect.x, rect.width), OffsetFromSpan(point.y, rect.y, rect.height));
}

bool IsSizeCompatible(const wxSize& size, const wxSize& reference, double tolerance)
{
    // A size smaller than the reference in either dimension is never compatible.
    if (size.x < reference.x || size.y < reference.y)
        return false;
    const double a = Aspect(size.x, size.y);
    const double b = Aspect(reference.x, reference.y);
    // Both ratios are checked, so the tolerance applies whether size is wider or narrower.
    // Example: aspects 1.5 and 1.0 with a tolerance of 0.1 fail.
    if (a / b - 1 > tolerance)
        return false;
    return b / a - 1 <= tolerance;
}
