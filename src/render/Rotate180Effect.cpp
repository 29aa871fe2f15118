/*
 * A half turn done as a mirror on both axes, for rectangles within size and for whole pictures
 * alike.
 */
#include "render/Rotate180Effect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(Rotate180Effect, ImageRotation);

void Rotate180Effect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    if (out)
        *out = MirrorRect(rect, size, true, true);
}

wxImage Rotate180Effect::Apply(const wxImage& picture) const
{
    return MirrorPicture(picture, true, true);
}
