// A shape that masks pictures itself, as the SVG shapes of the resources do:
// the left half of the rectangle becomes transparent.
#pragma once

#include "render/Shape.h"

#include <wx/image.h>

class HalfShape : public Shape
{
public:
    HalfShape() : Shape("half") {}
    bool CanDrawWithAGG() const override { return true; }
    bool MasksWithOwnOutline() const override { return true; }
    bool IsColored() const override { return false; }
    bool IsOnTop() const override { return false; }
    void EmitOutline(VertexSink&, const wxRect&) const override {}
    void ApplyMask(wxImage& image, const wxRect& rect) const override
    {
        if (!image.HasAlpha())
            image.InitAlpha();
        for (int y = rect.y; y < rect.GetBottom() + 1; ++y) {
            for (int x = rect.x; x < rect.x + rect.width / 2; ++x)
                image.SetAlpha(x, y, 0);
        }
    }
};
