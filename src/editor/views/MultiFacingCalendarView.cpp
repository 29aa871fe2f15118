/*
 * Counts one cell per spread of the root and shows, for each cell, the inner page at twice its
 * index, so cell 3 shows page 6.
 */
#include "editor/views/MultiFacingCalendarView.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"

wxIMPLEMENT_ABSTRACT_CLASS(MultiFacingCalendarView, MultiPageView);

size_t MultiFacingCalendarView::GetCellCount() const
{
    BookRoot* root = GetRoot();
    return root ? root->GetSpreadCount() : 0;
}

PrintableArea* MultiFacingCalendarView::GetCellNode(size_t cell) const
{
    BookRoot* root = GetRoot();
    return root ? root->GetPage(static_cast<unsigned>(2 * cell)) : nullptr;
}
