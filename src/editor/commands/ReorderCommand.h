// Moves an inner spread of the document's product to another place.
#pragma once

#include "editor/commands/ReorderUnitsCommand.h"

class ReorderCommand : public ReorderUnitsCommand
{
public:
    ReorderCommand(BookDocument& document, unsigned from, unsigned to)
        : ReorderUnitsCommand("Doppelseiten umsortieren", document, from, to)
    {
    }

protected:
    unsigned GetUnitCount(const BookRoot& root) const override;
    const void* GetUnit(const BookRoot& root, unsigned index) const override;
    bool MoveUnit(BookRoot& root, unsigned from, unsigned to) const override;
};
