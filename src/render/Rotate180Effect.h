// A half turn.
#pragma once

#include "render/ImageRotation.h"

class Rotate180Effect : public ImageRotation
{
public:
    Rotate180Effect() : ImageRotation("180") {}

    // Maps a rectangle in a picture of the given size to its place after the half turn; out may be
    // null.
    void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const override;
    wxImage Apply(const wxImage& picture) const override;

    wxDECLARE_ABSTRACT_CLASS(Rotate180Effect);
};
