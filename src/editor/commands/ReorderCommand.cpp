/*
 * Gives the reorder base its units as the root's spreads, with the spread's address as its
 * identity and the root's spread move.
 */
#include "editor/commands/ReorderCommand.h"

#include "book/BookRoot.h"

unsigned ReorderCommand::GetUnitCount(const BookRoot& root) const
{
    return root.GetSpreadCount();
}

const void* ReorderCommand::GetUnit(const BookRoot& root, unsigned index) const
{
    return root.GetSpread(index);
}

bool ReorderCommand::MoveUnit(BookRoot& root, unsigned from, unsigned to) const
{
    return root.MoveSpread(from, to);
}
