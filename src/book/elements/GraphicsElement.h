// A clip-art element: a registered graphic drawn into the element's device
// rectangle. Its frame width and colour are kept and saved but not drawn.
#pragma once

#include "book/elements/Element.h"

#include <memory>

class Graphic;

class GraphicsElement : public Element
{
public:
    GraphicsElement(BookRoot& root, int x, int y, int width, int height);
    GraphicsElement(BookRoot& root, const Frame& frame);

    // The clip-art graphic, null for none. The element shares it with the
    // copies made of it (undo steps, the clipboard); it goes with the last.
    const std::shared_ptr<const Graphic>& GetGraphic() const { return m_graphic; }
    void SetGraphic(std::shared_ptr<const Graphic> graphic) { m_graphic = std::move(graphic); }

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
    std::shared_ptr<const Graphic> m_graphic;

    wxDECLARE_ABSTRACT_CLASS(GraphicsElement);
};
