/*
 * Flips left to right through MirrorRect and MirrorPicture with only the horizontal flag set;
 * TransformRect writes nothing when out is null.
 */
#include "render/MirrorHEffect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(MirrorHEffect, ImageMirror);

void MirrorHEffect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    if (out)
        *out = MirrorRect(rect, size, true, false);
}

wxImage MirrorHEffect::Apply(const wxImage& picture) const
{
    return MirrorPicture(picture, true, false);
}
