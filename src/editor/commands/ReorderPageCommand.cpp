/*
 * Gives the reorder base its units as the root's pages, with the page's address as its identity
 * and the root's page move.
 */
#include "editor/commands/ReorderPageCommand.h"

#include "book/BookRoot.h"

unsigned ReorderPageCommand::GetUnitCount(const BookRoot& root) const
{
    return root.GetPageCount();
}

const void* ReorderPageCommand::GetUnit(const BookRoot& root, unsigned index) const
{
    return root.GetPage(index);
}

bool ReorderPageCommand::MoveUnit(BookRoot& root, unsigned from, unsigned to) const
{
    return root.MovePage(from, to);
}
