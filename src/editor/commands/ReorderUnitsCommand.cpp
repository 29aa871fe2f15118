/*
 * Do records each unit's address in order, then asks the root to move; undo restores that recorded
 * order unit by unit.
 */
#include "editor/commands/ReorderUnitsCommand.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"

ReorderUnitsCommand::ReorderUnitsCommand(const wxString& name, BookDocument& document, unsigned from, unsigned to)
    : BookCommand(name, document), m_from(from), m_to(to)
{
}

BookRoot& ReorderUnitsCommand::Root() const
{
    return GetDocument().GetBook()->GetRoot();
}

bool ReorderUnitsCommand::DoCommand()
{
    BookRoot& root = Root();
    // The snapshot is retaken on every do, so a redo compares against the order just before it.
    m_before.clear();
    for (unsigned i = 0; i < GetUnitCount(root); ++i)
        m_before.push_back(GetUnit(root, i));
    return MoveUnit(root, m_from, m_to);
}

bool ReorderUnitsCommand::UndoCommand()
{
    BookRoot& root = Root();
    const unsigned count = GetUnitCount(root);
    // A changed unit count means the snapshot no longer fits, and undo fails.
    if (count != m_before.size())
        return false;
    // Example: [A,B,C], moving 0 in front of 2, gives [B,A,C]; undo finds A at 1 and moves it to
    // 0, giving [A,B,C], then finds B and C already in place.
    for (unsigned i = 0; i < count; ++i) {
        unsigned now = i;
        while (now < count && GetUnit(root, now) != m_before[i])
            ++now;
        if (now == count || (now != i && !MoveUnit(root, now, i)))
            return false;
    }
    return true;
}
