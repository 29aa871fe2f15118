// Moves a page of the document's product to another place.
#pragma once

#include "editor/commands/ReorderUnitsCommand.h"

// Reorders pages, telling them apart by the address the root returns for each.
class ReorderPageCommand : public ReorderUnitsCommand
{
public:
    // from and to are page indices counted before the move.
    ReorderPageCommand(BookDocument& document, unsigned from, unsigned to)
        : ReorderUnitsCommand("Seiten umsortieren", document, from, to)
    {
    }

protected:
    // The root's page count bounds every index the base uses.
    unsigned GetUnitCount(const BookRoot& root) const override;
    const void* GetUnit(const BookRoot& root, unsigned index) const override;
    bool MoveUnit(BookRoot& root, unsigned from, unsigned to) const override;
};
