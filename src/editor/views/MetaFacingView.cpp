/*
 * Splits the given rectangle into two equal halves, across when side by side and down otherwise,
 * and has the first and then the second view draw into them; both views must be set.
 */
#include "editor/views/MetaFacingView.h"

wxIMPLEMENT_ABSTRACT_CLASS(MetaFacingView, MetaView);

MetaFacingView::MetaFacingView(BookView* first, BookView* second, bool sideBySide, bool ownsViews)
    : MetaView(first, second, ownsViews), m_sideBySide(sideBySide)
{
}

void MetaFacingView::Draw(wxDC& dc, const wxRect& rect)
{
    if (m_sideBySide) {
        const int half = rect.width / 2;
        GetFirstView()->Draw(dc, wxRect(rect.x, rect.y, half, rect.height));
        GetSecondView()->Draw(dc, wxRect(rect.x + half, rect.y, half, rect.height));
        return;
    }
    const int half = rect.height / 2;
    GetFirstView()->Draw(dc, wxRect(rect.x, rect.y, rect.width, half));
    GetSecondView()->Draw(dc, wxRect(rect.x, rect.y + half, rect.width, half));
}
