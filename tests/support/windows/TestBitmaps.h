// Small bitmaps for drawing tests, in solid colours so that probes can tell
// them apart.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

wxBitmap SolidBitmap(const wxSize& size, const wxColour& colour);
// A solid bitmap whose top row and left column are edge instead, so that
// probes find the corner of each copy when it is tiled.
wxBitmap EdgedBitmap(const wxSize& size, const wxColour& inside, const wxColour& edge);
// A solid bitmap with a mask that hides the rectangle hidden.
wxBitmap MaskedBitmap(const wxSize& size, const wxColour& colour, const wxRect& hidden);
