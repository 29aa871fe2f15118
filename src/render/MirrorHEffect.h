// Left and right swapped.
#pragma once

#include "render/ImageMirror.h"

// One of three mirror kinds; it differs from the other two only in its name and the two flags it
// passes.
class MirrorHEffect : public ImageMirror
{
public:
    MirrorHEffect() : ImageMirror("horizontal") {}

    // out may be null, in which case nothing is written.
    void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const override;
    wxImage Apply(const wxImage& picture) const override;

    wxDECLARE_ABSTRACT_CLASS(MirrorHEffect);
};
