// Moves a spread or a page of the document's product to another place with
// the root's own move, and takes it back by restoring the former order:
// each unit that stands too far back is moved in front of the one at its
// old place, which is what the roots always allow between units that the
// move shifted. Subclasses name the units.
#pragma once

#include "editor/commands/BookCommand.h"

#include <vector>

class BookRoot;

class ReorderUnitsCommand : public BookCommand
{
protected:
    // The unit at from lands in front of the one at to (numbered before the move).
    ReorderUnitsCommand(const wxString& name, BookDocument& document, unsigned from, unsigned to);

    virtual unsigned GetUnitCount(const BookRoot& root) const = 0;
    virtual const void* GetUnit(const BookRoot& root, unsigned index) const = 0;
    virtual bool MoveUnit(BookRoot& root, unsigned from, unsigned to) const = 0;

    // The root's move and its answer.
    bool DoCommand() override;
    // The units stand in their former order again.
    bool UndoCommand() override;

private:
    // The product root of the document's book, looked up when the command runs.
    BookRoot& Root() const;

    unsigned m_from;
    unsigned m_to;
    std::vector<const void*> m_before;
};
