/*
 * Supplies the default rectangle mapping, which keeps a rectangle where it is, and the mirroring
 * steps that flipping filters share.
 */
#include "render/ImageFilter.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(ImageFilter, NamedObject);

void ImageFilter::TransformRect(const wxRect& rect, const wxSize&, wxRect* out) const
{
    if (out)
        *out = rect;
}

wxImage ImageFilter::MirrorPicture(const wxImage& picture, bool horizontally, bool vertically)
{
    wxImage result = picture;
    if (horizontally)
        result = result.Mirror(true);
    if (vertically)
        result = result.Mirror(false);
    return result;
}

wxRect ImageFilter::MirrorRect(const wxRect& rect, const wxSize& size, bool horizontally, bool vertically)
{
    wxRect result = rect;
    // In width 100, x 10 and width 30 give x 60: the gap on the right becomes the gap on the left.
    if (horizontally)
        result.x = size.x - rect.width - rect.x;
    if (vertically)
        result.y = size.y - rect.height - rect.y;
    return result;
}
