/*
 * Draws a frame shape from two SVG drawings: the interior drawing masks the picture, and the frame
 * drawing is painted in its own colours, filled in the pen colour, or stroked. Each drawing call
 * leaves an invalid image untouched.
 */
#include "render/AGGSVGBorderShape.h"

#include "render/AGGPathRenderer.h"
#include "render/SVGImageTarget.h"

#include <wx/image.h>

wxIMPLEMENT_ABSTRACT_CLASS(AGGSVGBorderShape, Shape);

void AGGSVGBorderShape::ApplyMask(wxImage& image, const wxRect& rect) const
{
    MaskWithGraphic(image, *m_interior, rect);
}

void AGGSVGBorderShape::Draw(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                             double, const agg::trans_affine& matrix) const
{
    if (!image.IsOk())
        return;
    // Own colours ignore the pen colour; alpha becomes a 0..1 factor, so 128 gives about 0.5.
    if (m_colored) {
        m_frame->RenderOwnColours(image.GetData(), image.GetWidth(), image.GetHeight(), rect, matrix,
                                  alpha / 255.0);
        return;
    }
    m_frame->RenderOneColour(image.GetData(), image.GetWidth(), image.GetHeight(), rect,
                             PackRGBA(penColour, alpha), matrix);
}

void AGGSVGBorderShape::DrawColoured(wxImage& image, const wxRect& rect, const wxColour& penColour,
                                     unsigned char alpha, double penWidth, const agg::trans_affine& matrix) const
{
    if (!image.IsOk())
        return;
    m_frame->RenderOutline(image.GetData(), image.GetWidth(), image.GetHeight(), rect,
                           PackRGBA(penColour, alpha), penWidth, matrix);
}

// Sends no vertices, so this shape gives no polygon outline.
void AGGSVGBorderShape::EmitOutline(VertexSink&, const wxRect&) const
{
}
