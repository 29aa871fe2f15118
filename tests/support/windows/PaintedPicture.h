// A picture that a control paints into through its own Draw (dc, rect), and
// probes of its pixels. Probe away from anti-aliased edges: font and Cairo
// versions move those, so no test compares whole pictures. A failed probe
// saves the picture as PNG beside the test program and names the file.
#pragma once

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <functional>

class PaintedPicture
{
public:
    // How far each channel may lie from the expected colour.
    static constexpr int kTolerance = 6;

    using Painter = std::function<void(wxDC& dc, const wxRect& rect)>;

    // Paints into a memory bitmap of size cleared to background, through a
    // wxGCDC over it when graphicsContext (as controls that paint
    // anti-aliased do), with the rectangle (0, 0, size).
    PaintedPicture(const wxSize& size, const Painter& paint, bool graphicsContext = false,
                   const wxColour& background = *wxWHITE);

    const wxImage& GetImage() const { return m_image; }
    wxColour At(int x, int y) const;

    // The pixel at (x, y) is colour, within the tolerance.
    testing::AssertionResult HasColourAt(int x, int y, const wxColour& colour, int tolerance = kTolerance) const;
    // Every pixel of rect (clipped to the picture) is colour, within the tolerance.
    testing::AssertionResult IsFilled(const wxRect& rect, const wxColour& colour, int tolerance = kTolerance) const;

    // Saves the picture as PNG under failed-pictures/ in the current folder,
    // named after the running test; gives the path.
    wxString SaveForInspection() const;

private:
    testing::AssertionResult Failed(const wxString& what) const;

    wxImage m_image;
};

// Whether two colours differ by at most tolerance in each channel.
bool ColoursMatch(const wxColour& a, const wxColour& b, int tolerance = PaintedPicture::kTolerance);
