// Pictures for the anti-aliased drawing tests: filled canvases, pixel reads
// and counts.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <ostream>

// Readable colours in test failures.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

// The image is created without clearing its data, so the SetRGB over the whole rectangle is what
// gives every pixel a defined colour.
inline wxImage Canvas(int width, int height, const wxColour& colour = *wxWHITE)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// Only the red, green and blue bytes are read; any alpha channel the image has plays no part in
// the colour returned.
inline wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Pixels for which test answers true.
inline int CountPixels(const wxImage& image, const std::function<bool(const wxColour&)>& test)
{
    // Each true answer adds one, since the bool converts to 0 or 1.
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            count += test(PixelAt(image, x, y));
    }
    return count;
}

inline int CountPixelsNot(const wxImage& image, const wxColour& colour)
{
    return CountPixels(image, [&](const wxColour& c) { return c != colour; });
}

// Sizes are compared first, so std::equal never reads past the end of b's data; only the RGB bytes
// are compared, three per pixel, for example 300 bytes for a 10×10 picture.
inline bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
