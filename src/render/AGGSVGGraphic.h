// Clip art from a parsed SVG drawing. Every clip-art element gets a graphic
// parsed for it alone, so the graphic owns its drawing and deletes it.
#pragma once

#include "render/Graphic.h"

#include <memory>

class AGGPathRenderer;

class AGGSVGGraphic : public Graphic
{
public:
    // Takes ownership of graphic.
    AGGSVGGraphic(const wxString& name, AGGPathRenderer* graphic);
    ~AGGSVGGraphic() override;

    void Draw(wxImage& image, const wxRect& rect, unsigned char alpha,
              const agg::trans_affine& matrix) const override;
    void DrawColoured(wxImage& image, const wxRect& rect, const wxColour& colour, unsigned char alpha,
                      double penWidth, const agg::trans_affine& matrix) const override;

    const AGGPathRenderer* GetGraphic() const { return m_graphic.get(); }

private:
    std::unique_ptr<AGGPathRenderer> m_graphic;

    wxDECLARE_ABSTRACT_CLASS(AGGSVGGraphic);
};
