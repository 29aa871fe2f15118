// Both mirrorings at once, which is a half turn.
#pragma once

#include "render/ImageMirror.h"

class MirrorBothEffect : public ImageMirror
{
public:
    MirrorBothEffect() : ImageMirror("beides") {}

    void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const override;
    wxImage Apply(const wxImage& picture) const override;

    wxDECLARE_ABSTRACT_CLASS(MirrorBothEffect);
};
