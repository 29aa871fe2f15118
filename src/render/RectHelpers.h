// Rectangle fitting and placement helpers. Only the size of a source
// rectangle is used. Flags are the toolkit's alignment bits: 0x100 centre
// horizontally, 0x200 right, 0x800 centre vertically, 0x400 bottom (centring
// wins); without them the result is left- and top-aligned. A null out makes a
// function only compute its return value.
#pragma once

#include <wx/gdicmn.h>

// The largest rectangle of source's aspect ratio inside target; answers the
// scale factor from source to it, 0 when any dimension is 0.
double FitRect(const wxRect& source, const wxRect& target, wxRect* out, int flags);
// The smallest rectangle of source's aspect ratio that covers target.
double CoverRect(const wxRect& source, const wxRect& target, wxRect* out, int flags);
// Source's size placed in target, not scaled.
void AlignRect(const wxRect& source, const wxRect& target, wxRect* out, int flags);
// Source's aspect ratio at target's height; answers target / source height.
double FitRectToHeight(const wxRect& source, const wxRect& target, wxRect* out, int flags);
// Source's aspect ratio at target's width; answers target / source width.
double FitRectToWidth(const wxRect& source, const wxRect& target, wxRect* out, int flags);
// Every value multiplied by factor and rounded.
void ScaleRect(const wxRect& rect, wxRect* out, double factor);
wxPoint RectCentre(const wxRect& rect);
// How far the point lies outside the rectangle on each axis, 0 inside.
wxPoint OffsetFromRect(const wxPoint& point, const wxRect& rect);
// size is at least reference in both dimensions and the aspect ratios agree
// within tolerance.
bool IsSizeCompatible(const wxSize& size, const wxSize& reference, double tolerance);
