// A counter-clockwise quarter turn.
#pragma once

#include "render/ImageRotation.h"

class Rotate270Effect : public ImageRotation
{
public:
    Rotate270Effect() : ImageRotation("links") {}

    // Sides swap and x counts back from size.y; in a 4×3 picture, the unit rectangle at (0,0)
    // gives (2,0).
    void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const override;
    wxImage Apply(const wxImage& picture) const override;

    wxDECLARE_ABSTRACT_CLASS(Rotate270Effect);
};
