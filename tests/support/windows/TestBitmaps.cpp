/*
 * Builds each bitmap from a wxImage filled with one colour by SolidImage, then paints an edge or a
 * masked black rectangle over it before turning it into a wxBitmap.
 */
#include "TestBitmaps.h"

#include <wx/image.h>

namespace {
wxImage SolidImage(const wxSize& size, const wxColour& colour)
{
    wxImage image(size);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return image;
}
}

wxBitmap SolidBitmap(const wxSize& size, const wxColour& colour)
{
    return wxBitmap(SolidImage(size, colour));
}

wxBitmap EdgedBitmap(const wxSize& size, const wxColour& inside, const wxColour& edge)
{
    wxImage image = SolidImage(size, inside);
    // The edge covers row 0 and column 0, so a 4 × 3 bitmap gets six edge pixels: four across the
    // top and two more down the left.
    image.SetRGB(wxRect(0, 0, size.x, 1), edge.Red(), edge.Green(), edge.Blue());
    image.SetRGB(wxRect(0, 0, 1, size.y), edge.Red(), edge.Green(), edge.Blue());
    return wxBitmap(image);
}

wxBitmap MaskedBitmap(const wxSize& size, const wxColour& colour, const wxRect& hidden)
{
    wxImage image = SolidImage(size, colour);
    // Black is free: the solid colour of these tests is never black.
    image.SetRGB(hidden, 0, 0, 0);
    image.SetMaskColour(0, 0, 0);
    return wxBitmap(image);
}
