/*
 * Makes one cell per spread of the root, shaped as two pages, and labels each cell with its two
 * page numbers, placed by slot and orientation.
 */
#include "editor/views/MultiFacingView.h"

#include "book/BookRoot.h"
#include "book/spreads/FacingPages.h"

#include <wx/dc.h>

wxIMPLEMENT_ABSTRACT_CLASS(MultiFacingView, MultiPageView);

MultiFacingView::MultiFacingView(int layoutMode, bool stacked, const GuiStyle& style)
    : MultiPageView(layoutMode, style), m_stacked(stacked)
{
}

wxSize MultiFacingView::GetCellAspect() const
{
    if (!GetRoot())
        return wxSize(1, 1);
    const wxSize page = GetPageSize();
    // A 400 × 300 page gives a 400 × 600 stacked cell, or an 800 × 300 cell side by side.
    return m_stacked ? wxSize(page.x, 2 * page.y) : wxSize(2 * page.x, page.y);
}

size_t MultiFacingView::GetCellCount() const
{
    BookRoot* root = GetRoot();
    return root ? root->GetSpreadCount() : 0;
}

PrintableArea* MultiFacingView::GetCellNode(size_t cell) const
{
    BookRoot* root = GetRoot();
    return root ? root->GetSpread(static_cast<unsigned>(cell)) : nullptr;
}

void MultiFacingView::DrawCellLabel(wxDC& dc, size_t cell, size_t count, const wxRect& rect)
{
    BookRoot* root = GetRoot();
    if (!root)
        return;
    // Here every spread is full, so cell 2 shows pages 5 and 6.
    if (root->FirstSpreadHasLeftPage()) {
        DrawPageNumber(dc, 2 * cell + 1, 0, rect);
        DrawPageNumber(dc, 2 * cell + 2, 1, rect);
        return;
    }
    // Cell 0 holds only page 1, on its right, so cell k shows pages 2k and 2k + 1: cell 2 shows 4
    // and 5, and the last cell's right slot stays blank.
    if (cell != 0)
        DrawPageNumber(dc, 2 * cell, 0, rect);
    if (cell + 1 != count)
        DrawPageNumber(dc, 2 * cell + 1, 1, rect);
}

void MultiFacingView::DrawPageNumber(wxDC& dc, size_t number, int slot, const wxRect& rect) const
{
    const wxString text = wxString::Format("%u", static_cast<unsigned>(number));
    const wxSize extent = GetLabelExtent(dc, text);
    const int quarter = slot == 0 ? 1 : 3;
    if (m_stacked)
        dc.DrawText(text, rect.x - extent.x, rect.y + quarter * rect.height / 4 - extent.y / 2);
    else
        dc.DrawText(text, rect.x + quarter * rect.width / 4 - extent.x / 2, rect.y + rect.height);
}
