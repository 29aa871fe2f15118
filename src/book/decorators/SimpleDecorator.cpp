/*
 * Passes every size, margin and render call straight to the decorated area. Without one, sizes and
 * margins are empty, the render phases answer false and nothing is drawn. SetBounds lets the
 * decorated area lay itself out first and then takes over its result.
 */
#include "book/decorators/SimpleDecorator.h"

wxIMPLEMENT_ABSTRACT_CLASS(SimpleDecorator, RenderableDecorator);

wxSize SimpleDecorator::GetSize() const
{
    return GetDecorated() ? GetDecorated()->GetSize() : wxSize(0, 0);
}

Quadruple SimpleDecorator::GetMargins() const
{
    return GetDecorated() ? GetDecorated()->GetMargins() : Quadruple();
}

Quadruple SimpleDecorator::GetSnapMargins() const
{
    return GetDecorated() ? GetDecorated()->GetSnapMargins() : Quadruple();
}

bool SimpleDecorator::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // The && stops before the call when nothing is decorated, so the phase answers false.
    return GetDecorated() && GetDecorated()->RenderContent(context, rect, mode);
}

bool SimpleDecorator::RenderOverlay(RenderContext& context, const wxRect& rect, int mode)
{
    return GetDecorated() && GetDecorated()->RenderOverlay(context, rect, mode);
}

bool SimpleDecorator::RenderBackground(RenderContext& context, const wxRect& rect, int mode)
{
    return GetDecorated() && GetDecorated()->RenderBackground(context, rect, mode);
}

bool SimpleDecorator::RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode)
{
    return GetDecorated() && GetDecorated()->RenderBackgroundClipped(context, rect, mode);
}

void SimpleDecorator::SetBounds(const wxRect& rect)
{
    PrintableArea* decorated = GetDecorated();
    if (!decorated)
        return;
    // The decorated area may settle on a rectangle other than rect. Its bounds and scale are
    // copied afterwards, so the decorator always matches what was really laid out.
    decorated->SetBounds(rect);
    m_bounds = decorated->GetBounds();
    m_scale = decorated->GetScale();
}

void SimpleDecorator::Render(RenderContext& context, int mode)
{
    if (GetDecorated())
        GetDecorated()->Render(context, mode);
}
