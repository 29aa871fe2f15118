/*
 * Answers each query with the decorated area's answer; without one, it answers invalid, null, the
 * origin, an empty size or no flags.
 */
#include "book/decorators/RenderableDecorator.h"

wxIMPLEMENT_ABSTRACT_CLASS(RenderableDecorator, PrintableArea);

bool RenderableDecorator::IsValid() const
{
    // A decorator is valid only while it wraps a valid area.
    return m_decorated && m_decorated->IsValid();
}

ElementContainer* RenderableDecorator::GetFirstPage()
{
    return m_decorated ? m_decorated->GetFirstPage() : nullptr;
}

wxPoint RenderableDecorator::GetFirstPageOffset() const
{
    return m_decorated ? m_decorated->GetFirstPageOffset() : wxPoint(0, 0);
}

wxSize RenderableDecorator::GetVisibleSize() const
{
    return m_decorated ? m_decorated->GetVisibleSize() : wxSize(0, 0);
}

int RenderableDecorator::GetRangeFlags() const
{
    return m_decorated ? m_decorated->GetRangeFlags() : 0;
}
