/*
 * Counts one cell per inner page of the root and draws each page as its own cell. Moves cells with
 * a page reorder command instead of the spread move that the base class offers.
 */
#include "editor/views/MultiSingleView.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "editor/commands/ReorderPageCommand.h"

wxIMPLEMENT_ABSTRACT_CLASS(MultiSingleView, MultiPageView);

size_t MultiSingleView::GetCellCount() const
{
    BookRoot* root = GetRoot();
    return root ? root->GetPageCount() : 0;
}

PrintableArea* MultiSingleView::GetCellNode(size_t cell) const
{
    BookRoot* root = GetRoot();
    return root ? root->GetPage(static_cast<unsigned>(cell)) : nullptr;
}

void MultiSingleView::MoveCell(int from, int to)
{
    if (BookDocument* document = GetBookDocument())
        Submit(new ReorderPageCommand(*document, from, to));
}
