#include "render/Rotate270Effect.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(Rotate270Effect, ImageRotation);

void Rotate270Effect::TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const
{
    // The turned picture's top row is the source's right column, read downwards.
    if (out)
        *out = wxRect(size.y - rect.height - rect.y, rect.x, rect.height, rect.width);
}

wxImage Rotate270Effect::Apply(const wxImage& picture) const
{
    return picture.Rotate90(false);
}
