/*
 * Flips both axes through MirrorRect and MirrorPicture with both flags set; TransformRect writes
 * nothing when out is null.
 */
#include "render/MirrorBothEffect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(MirrorBothEffect, ImageMirror);

void MirrorBothEffect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    if (out)
        *out = MirrorRect(rect, size, true, true);
}

wxImage MirrorBothEffect::Apply(const wxImage& picture) const
{
    return MirrorPicture(picture, true, true);
}
