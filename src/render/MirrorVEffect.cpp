/*
 * Flips top to bottom through MirrorRect and MirrorPicture with only the vertical flag set;
 * TransformRect writes nothing when out is null.
 */
#include "render/MirrorVEffect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(MirrorVEffect, ImageMirror);

void MirrorVEffect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    if (out)
        *out = MirrorRect(rect, size, false, true);
}

wxImage MirrorVEffect::Apply(const wxImage& picture) const
{
    return MirrorPicture(picture, false, true);
}
