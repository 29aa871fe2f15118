/*
 * Clip-art element: it draws a shared graphic at the element's opacity and copies only the graphic
 * besides the common properties.
 */
#include "book/elements/GraphicsElement.h"

#include "book/nodes/BookNodeVisitor.h"
#include "render/RenderContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(GraphicsElement, Element);

GraphicsElement::GraphicsElement(BookRoot& root, int x, int y, int width, int height)
    : Element(root, x, y, width, height)
{
}

GraphicsElement::GraphicsElement(BookRoot& root, const Frame& frame) : Element(root, frame) {}

void GraphicsElement::Accept(BookNodeVisitor& visitor)
{
    visitor.VisitGraphics(*this);
}

bool GraphicsElement::CopyFrom(const Element& source, bool withGeometry)
{
    // An element of another kind fails the cast, and the method returns false before changing
    // anything.
    const auto* other = dynamic_cast<const GraphicsElement*>(&source);
    if (!other)
        return false;
    CopyCommonFrom(source, withGeometry);
    // Only the shared pointer is copied, so both elements draw the same graphic object.
    m_graphic = other->m_graphic;
    return true;
}

void GraphicsElement::Render(RenderContext& context, int mode)
{
    if (m_graphic) {
        // The opacity is set to 100 again afterwards, so later drawing on the context is not
        // faded.
        context.SetOpacity(GetOpacity());
        context.DrawGraphic(*m_graphic, GetBounds());
        context.SetOpacity(100);
    }
    // Also runs with no graphic, so an empty clip-art box still gets its outline in the modes that
    // draw marks.
    RenderCommon(context, mode);
}

Element* GraphicsElement::CreateOnFrame(const Frame& frame) const
{
    return new GraphicsElement(GetRoot(), frame);
}
