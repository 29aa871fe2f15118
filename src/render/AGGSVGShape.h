// A picture shape from an SVG drawing: it masks the picture with its drawing
// and strokes the drawing's outlines as the frame line. It sends no polygon
// outline. The drawing is not owned (it lives as long as the program).
#pragma once

#include "render/Shape.h"

class AGGPathRenderer;

class AGGSVGShape : public Shape
{
public:
    AGGSVGShape(const wxString& name, AGGPathRenderer* graphic) : Shape(name), m_graphic(graphic) {}

    bool CanDrawWithAGG() const override { return true; }
    bool MasksWithOwnOutline() const override { return true; }
    bool IsColored() const override { return false; }
    bool IsOnTop() const override { return false; }

    void ApplyMask(wxImage& image, const wxRect& rect) const override;
    void Draw(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha, double penWidth,
              const agg::trans_affine& matrix) const override;
    void DrawColoured(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                      double penWidth, const agg::trans_affine& matrix) const override;
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

private:
    AGGPathRenderer* m_graphic;

    wxDECLARE_ABSTRACT_CLASS(AGGSVGShape);
};
