/*
 * Passes every unit and page query and change on to the navigation strategy, answering 0 or doing
 * nothing while there is none. It draws the strategy's current node through the outermost
 * decorator of the stack. Draw points the stack at the current node, then gives the outermost
 * decorator the DC's background and the target rectangle before rendering through the offscreen
 * buffer.
 */
#include "editor/views/ReadonlyView.h"

#include "book/decorators/DecoratorStack.h"
#include "book/decorators/RenderableDecorator.h"
#include "book/nodes/RenderMode.h"
#include "editor/navigation/NavigationStrategy.h"

wxIMPLEMENT_ABSTRACT_CLASS(ReadonlyView, BookView);

ReadonlyView::ReadonlyView(DecoratorStack* decorators) : m_decorators(decorators) {}

ReadonlyView::~ReadonlyView() = default;

void ReadonlyView::SetNavigationStrategy(NavigationStrategy* navigation)
{
    // Replacing the strategy deletes the one held before.
    m_navigation.reset(navigation);
}

PrintableArea* ReadonlyView::GetCurrentNode() const
{
    return m_navigation ? m_navigation->GetCurrentUnitNode() : nullptr;
}

void ReadonlyView::Draw(wxDC& dc, const wxRect& rect)
{
    PrintableArea* unit = GetCurrentNode();
    RenderableDecorator* outermost = m_decorators ? m_decorators->GetOutermost() : nullptr;
    if (!unit || !outermost)
        return;
    // The target is set again on every draw, so the legends frame whichever unit is current now,
    // even after navigation changed it.
    m_decorators->SetTarget(unit);
    outermost->SetBackgroundColour(BackgroundOf(dc));
    outermost->SetBounds(rect);
    RenderBuffered(dc, m_buffer, *outermost, kRenderPreview);
}

size_t ReadonlyView::GetUnitCount() const
{
    return m_navigation ? m_navigation->GetUnitCount() : 0;
}

size_t ReadonlyView::GetCurrentUnit() const
{
    return m_navigation ? m_navigation->GetCurrentUnit() : 0;
}

void ReadonlyView::SetCurrentUnit(size_t unit)
{
    if (m_navigation)
        m_navigation->SetCurrentUnit(unit);
    NotifyChanged();
}

size_t ReadonlyView::GetPageCount() const
{
    return m_navigation ? m_navigation->GetPageCount() : 0;
}

size_t ReadonlyView::GetCurrentPage() const
{
    return m_navigation ? m_navigation->GetCurrentPage() : 0;
}

void ReadonlyView::SetCurrentPage(size_t page)
{
    if (m_navigation)
        m_navigation->SetCurrentPage(page);
    NotifyChanged();
}

int ReadonlyView::GetRangeMask() const
{
    return m_navigation ? m_navigation->GetRangeMask() : 0;
}
