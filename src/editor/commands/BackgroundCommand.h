// Sets the background colour of a page or the spine; a colour drops the
// background picture.
#pragma once

#include "editor/commands/ContainerCommand.h"

#include <wx/colour.h>

class BackgroundCommand : public ContainerCommand
{
public:
    // The old colour is the container's now.
    BackgroundCommand(BookDocument& document, ElementContainer& container, const wxColour& colour);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    wxColour m_oldColour;
    wxColour m_newColour;
};
