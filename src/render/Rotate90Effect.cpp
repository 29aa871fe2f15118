#include "render/Rotate90Effect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(Rotate90Effect, ImageRotation);

void Rotate90Effect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    // The turned picture's top row is the source's left column, read upwards.
    if (out)
        *out = wxRect(rect.y, size.x - rect.width - rect.x, rect.height, rect.width);
}

wxImage Rotate90Effect::Apply(const wxImage& picture) const
{
    return picture.Rotate90(true);
}
