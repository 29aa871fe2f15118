/*
 * Draws clip art from an SVG drawing that the graphic owns, either in the drawing's own colours or
 * stroked in one colour; an invalid image is left untouched.
 */
#include "render/AGGSVGGraphic.h"

#include "render/AGGPathRenderer.h"
#include "render/SVGImageTarget.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(AGGSVGGraphic, Graphic);

AGGSVGGraphic::AGGSVGGraphic(const wxString& name, AGGPathRenderer* graphic) : Graphic(name), m_graphic(graphic)
{
}

AGGSVGGraphic::~AGGSVGGraphic() = default;

void AGGSVGGraphic::Draw(wxImage& image, const wxRect& rect, unsigned char alpha,
                         const agg::trans_affine& matrix) const
{
    if (!image.IsOk())
        return;
    // The 0..255 alpha becomes a 0..1 opacity, so 255 draws at full strength.
    m_graphic->RenderOwnColours(image.GetData(), image.GetWidth(), image.GetHeight(), rect, matrix, alpha / 255.0);
}

void AGGSVGGraphic::DrawColoured(wxImage& image, const wxRect& rect, const wxColour& colour, unsigned char alpha,
                                 double penWidth, const agg::trans_affine& matrix) const
{
    if (!image.IsOk())
        return;
    // Stroked at penWidth in the given colour, with alpha packed into that colour.
    m_graphic->RenderOutline(image.GetData(), image.GetWidth(), image.GetHeight(), rect, PackRGBA(colour, alpha),
                             penWidth, matrix);
}
