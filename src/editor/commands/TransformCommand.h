// Moves and resizes a box.
#pragma once

#include "editor/commands/ElementCommand.h"

#include <wx/gdicmn.h>

class TransformCommand : public ElementCommand
{
public:
    // The old position and size are the box's now.
    TransformCommand(BookDocument& document, Element& element, const wxPoint& position, const wxSize& size);
    // The change is already made (a drag): the command starts done.
    TransformCommand(BookDocument& document, Element& element, const wxPoint& oldPosition, const wxSize& oldSize,
                     const wxPoint& newPosition, const wxSize& newSize);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    wxRect m_old;
    wxRect m_new;
};
