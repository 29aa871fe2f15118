/*
 * Overwrites the editor's selection list with the stored boxes or with nothing; clearOnDo picks
 * which of the two do applies, and undo applies the other.
 */
#include "editor/commands/SelectionCommand.h"

SelectionCommand::SelectionCommand(std::vector<Element*>& selection, bool clearOnDo)
    : Command("Auswahl ändern"), m_selection(selection), m_clearOnDo(clearOnDo)
{
}

bool SelectionCommand::DoCommand()
{
    Select(!m_clearOnDo);
    return true;
}

bool SelectionCommand::UndoCommand()
{
    Select(m_clearOnDo);
    return true;
}

void SelectionCommand::Select(bool withElements)
{
    // Clearing first means the result never keeps boxes that were selected before.
    m_selection.clear();
    if (withElements)
        m_selection = m_elements;
}
