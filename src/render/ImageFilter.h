// A picture operation the user applies to a photo: it makes the filtered
// picture, and maps a rectangle of the filtered picture back into the
// unfiltered one, so that a crop chosen on a turned or mirrored picture can be
// cut from the file's picture. The built-in filters are shared objects in the
// object directory and hold no state.
#pragma once

#include "foundation/NamedObject.h"

#include <wx/gdicmn.h>

class wxImage;

class ImageFilter : public NamedObject
{
public:
    using NamedObject::NamedObject;

    // Maps rect, a rectangle of the filtered picture of the given size, into
    // the unfiltered picture; nothing when out is null. By default the
    // rectangle stays where it is.
    virtual void TransformRect(const wxRect& rect, const wxSize& size, wxRect* out) const;
    virtual wxImage Apply(const wxImage& picture) const = 0;

protected:
    // The picture with left and right and/or top and bottom swapped.
    static wxImage MirrorPicture(const wxImage& picture, bool horizontally, bool vertically);
    // Where rect of a picture of size lies after the same mirroring.
    static wxRect MirrorRect(const wxRect& rect, const wxSize& size, bool horizontally, bool vertically);

    wxDECLARE_ABSTRACT_CLASS(ImageFilter);
};
