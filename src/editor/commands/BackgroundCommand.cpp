#include "editor/commands/BackgroundCommand.h"

#include "book/containers/ElementContainer.h"

BackgroundCommand::BackgroundCommand(BookDocument& document, ElementContainer& container, const wxColour& colour)
    : ContainerCommand("Hintergrundfarbe ändern", document, container),
      m_oldColour(container.GetBackgroundColour()),
      m_newColour(colour)
{
}

// A locked container ignores the colour; the step still counts as done.
bool BackgroundCommand::DoCommand()
{
    GetContainer().SetBackgroundColour(m_newColour);
    return true;
}

bool BackgroundCommand::UndoCommand()
{
    GetContainer().SetBackgroundColour(m_oldColour);
    return true;
}
