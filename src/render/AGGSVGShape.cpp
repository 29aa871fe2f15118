/*
 * Draws a picture shape from an SVG drawing: the drawing masks the picture and its outlines are
 * stroked as the frame line.
 */
#include "render/AGGSVGShape.h"

#include "render/AGGPathRenderer.h"
#include "render/SVGImageTarget.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(AGGSVGShape, Shape);

void AGGSVGShape::ApplyMask(wxImage& image, const wxRect& rect) const
{
    MaskWithGraphic(image, *m_graphic, rect);
}

void AGGSVGShape::Draw(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                       double penWidth, const agg::trans_affine& matrix) const
{
    // Draw and DrawColoured give the same result: the outlines in the pen colour at the pen width.
    DrawColoured(image, rect, penColour, alpha, penWidth, matrix);
}

void AGGSVGShape::DrawColoured(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                               double penWidth, const agg::trans_affine& matrix) const
{
    if (!image.IsOk())
        return;
    m_graphic->RenderOutline(image.GetData(), image.GetWidth(), image.GetHeight(), rect,
                             PackRGBA(penColour, alpha), penWidth, matrix);
}

// No polygon outline is sent; masking goes through the drawing instead.
void AGGSVGShape::EmitOutline(VertexSink&, const wxRect&) const
{
}
