// A piece of clip art that draws itself into the anti-aliased engine's 24-bit
// picture within a rectangle, under the engine's current matrix.
#pragma once

#include "foundation/NamedObject.h"

#include <agg_trans_affine.h>

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxImage;

class Graphic : public NamedObject
{
public:
    explicit Graphic(const wxString& name) : NamedObject(name) {}

    // In its own colours at opacity alpha (0 to 255).
    virtual void Draw(wxImage& image, const wxRect& rect, unsigned char alpha,
                      const agg::trans_affine& matrix) const = 0;
    // Its outlines in one colour at penWidth device pixels.
    virtual void DrawColoured(wxImage& image, const wxRect& rect, const wxColour& colour, unsigned char alpha,
                              double penWidth, const agg::trans_affine& matrix) const = 0;

    wxDECLARE_ABSTRACT_CLASS(Graphic);
};
