// A decorative frame shape from two SVG drawings: the interior drawing masks
// the picture, the frame drawing is painted in its own colours (colored) or
// in the frame colour, over the picture (on top) or under it. Neither drawing
// is owned (they live as long as the program).
#pragma once

#include "render/Shape.h"

class AGGPathRenderer;

class AGGSVGBorderShape : public Shape
{
public:
    AGGSVGBorderShape(const wxString& name, AGGPathRenderer* frame, AGGPathRenderer* interior, bool colored,
                      bool onTop)
        : Shape(name), m_frame(frame), m_interior(interior), m_colored(colored), m_onTop(onTop)
    {
    }

    bool CanDrawWithAGG() const override { return true; }
    bool MasksWithOwnOutline() const override { return false; }
    bool IsColored() const override { return m_colored; }
    bool IsOnTop() const override { return m_onTop; }

    void ApplyMask(wxImage& image, const wxRect& rect) const override;
    void Draw(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha, double penWidth,
              const agg::trans_affine& matrix) const override;
    void DrawColoured(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                      double penWidth, const agg::trans_affine& matrix) const override;
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

private:
    AGGPathRenderer* m_frame;
    AGGPathRenderer* m_interior;
    bool m_colored;
    bool m_onTop;

    wxDECLARE_ABSTRACT_CLASS(AGGSVGBorderShape);
};
