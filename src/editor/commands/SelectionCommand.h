// Sets an editor's selection as one step of a compound, so that undo and
// redo of a delete or a paste restore the selection too. Owns nothing.
#pragma once

#include "editor/commands/Command.h"

#include <vector>

class Element;

class SelectionCommand : public Command
{
public:
    // The selection list belongs to the editor and outlives the command.
    SelectionCommand(std::vector<Element*>& selection, bool clearOnDo);

    void Add(Element* element) { m_elements.push_back(element); }

protected:
    // Empties the selection, then selects the stored boxes unless the
    // clear-on-do flag is set.
    bool DoCommand() override;
    // Empties the selection, then selects the stored boxes when the flag is set.
    bool UndoCommand() override;

private:
    void Select(bool withElements);

    std::vector<Element*>& m_selection;
    std::vector<Element*> m_elements;
    bool m_clearOnDo;
};
