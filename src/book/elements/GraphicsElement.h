// A clip-art element: a registered graphic drawn into the element's device
// rectangle. Its frame width and colour are kept and saved but not drawn.
#pragma once

#include "book/elements/Element.h"

class Graphic;

class GraphicsElement : public Element
{
public:
    GraphicsElement(BookRoot& root, int x, int y, int width, int height);
    GraphicsElement(BookRoot& root, const Frame& frame);

    // The registered graphic, not owned; null for none.
    Graphic* GetGraphic() const { return m_graphic; }
    void SetGraphic(Graphic* graphic) { m_graphic = graphic; }

    void Accept(BookNodeVisitor& visitor) override;
    bool IsValid() const override { return true; }
    wxString GetWarningText() const override { return wxString(); }
    bool IsEmpty() const override { return !m_graphic; }
    bool CopyFrom(const Element& source, bool withGeometry) override;
    bool IsQualityOk() const override { return true; }
    wxSize GetOptimalSize() const override { return wxSize(0, 0); }
    void Render(RenderContext& context, int mode) override;

protected:
    Element* CreateOnFrame(const Frame& frame) const override;

private:
    Graphic* m_graphic = nullptr;

    wxDECLARE_ABSTRACT_CLASS(GraphicsElement);
};
