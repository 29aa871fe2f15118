// A clockwise quarter turn.
#pragma once

#include "render/ImageRotation.h"

class Rotate90Effect : public ImageRotation
{
public:
    Rotate90Effect() : ImageRotation("rechts") {}

    // Sides swap and y counts back from size.x; in a 4×3 picture, the unit rectangle at (0,0)
    // gives (0,3).
    void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const override;
    wxImage Apply(const wxImage& picture) const override;

    wxDECLARE_ABSTRACT_CLASS(Rotate90Effect);
};
