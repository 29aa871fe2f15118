/*
 * Joins two views into one sequence whose units and pages list the first view's before the
 * second's, so a composite index is the first view's count plus an index into the second. m_active
 * holds the view the unit and page setters last switched to; events, drawing, drops, hints,
 * virtual size and range mask all go to it alone. Page numbers start with the second view's pages
 * and give the first view's pages number 0.
 */
#include "editor/views/MetaEditorView.h"

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(MetaEditorView, MetaView);

MetaEditorView::MetaEditorView(BookView* first, BookView* second, bool ownsViews)
    : MetaView(first, second, ownsViews), m_active(first)
{
}

bool MetaEditorView::ProcessEvent(wxEvent& event)
{
    return m_active->ProcessEvent(event);
}

void MetaEditorView::SetHost(wxWindow* host)
{
    // Both views get the host, not only the active one, so a later switch finds the other ready.
    BookView::SetHost(host);
    GetFirstView()->SetHost(host);
    GetSecondView()->SetHost(host);
}

size_t MetaEditorView::PageNumberToIndex(size_t number) const
{
    if (number == 0)
        return 0;
    // Example: first view 2 pages, second 10: number 1 gives index 2, and number 15 is capped at
    // 10, giving index 11.
    return GetFirstView()->GetPageCount() + std::min(number, GetSecondView()->GetPageCount()) - 1;
}

size_t MetaEditorView::PageIndexToNumber(size_t index) const
{
    const size_t coverPages = GetFirstView()->GetPageCount();
    // With 2 first-view pages, index 2 gives number 1 and index 0 or 1 gives 0.
    return index < coverPages ? 0 : index - coverPages + 1;
}

wxSize MetaEditorView::GetVirtualSize(const wxSize& clientSize) const
{
    return m_active->GetVirtualSize(clientSize);
}

bool MetaEditorView::AcceptsDrops() const
{
    return m_active->AcceptsDrops();
}

wxString MetaEditorView::GetHintText(const wxPoint& point)
{
    return m_active->GetHintText(point);
}

void MetaEditorView::Draw(wxDC& dc, const wxRect& rect)
{
    m_active->Draw(dc, rect);
}

wxDragResult MetaEditorView::OnDragOver(BookDataObject* data, const wxPoint& point, wxDragResult suggested)
{
    return m_active->OnDragOver(data, point, suggested);
}

wxDragResult MetaEditorView::OnDropData(BookDataObject* data, const wxPoint& point, wxDragResult suggested)
{
    return m_active->OnDropData(data, point, suggested);
}

size_t MetaEditorView::GetUnitCount() const
{
    return GetFirstView()->GetUnitCount() + GetSecondView()->GetUnitCount();
}

size_t MetaEditorView::GetCurrentUnit() const
{
    if (IsFirstActive())
        return GetFirstView()->GetCurrentUnit();
    // The second view's unit is offset past all of the first view's units.
    return GetFirstView()->GetUnitCount() + GetSecondView()->GetCurrentUnit();
}

void MetaEditorView::SetCurrentUnit(size_t unit)
{
    const size_t coverUnits = GetFirstView()->GetUnitCount();
    if (unit < coverUnits) {
        m_active = GetFirstView();
        m_active->SetCurrentUnit(unit);
        return;
    }
    if (GetSecondView()->GetUnitCount() == 0)
        return;
    m_active = GetSecondView();
    // With 2 units in the first view, unit 3 becomes unit 1 of the second.
    m_active->SetCurrentUnit(unit - coverUnits);
}

size_t MetaEditorView::GetPageCount() const
{
    return GetFirstView()->GetPageCount() + GetSecondView()->GetPageCount();
}

size_t MetaEditorView::GetCurrentPage() const
{
    if (IsFirstActive())
        return GetFirstView()->GetCurrentPage();
    return GetFirstView()->GetPageCount() + GetSecondView()->GetCurrentPage();
}

void MetaEditorView::SetCurrentPage(size_t page)
{
    const size_t coverPages = GetFirstView()->GetPageCount();
    // Unlike SetCurrentUnit, this switches to the second view for any page past the first view's,
    // whatever its page count.
    m_active = page < coverPages ? GetFirstView() : GetSecondView();
    m_active->SetCurrentPage(page < coverPages ? page : page - coverPages);
}

int MetaEditorView::GetRangeMask() const
{
    return m_active->GetRangeMask();
}
