/*
 * Stores two whole-degree angles and sets the box to the new one on do and to the old one on undo,
 * each step always succeeding.
 */
#include "editor/commands/RotateCommand.h"

#include "book/elements/Element.h"

// The old angle is read from the box at construction.
RotateCommand::RotateCommand(BookDocument& document, Element& element, int angle)
    : RotateCommand(document, element, element.GetAngle(), angle)
{
}

RotateCommand::RotateCommand(BookDocument& document, Element& element, int oldAngle, int newAngle)
    : ElementCommand("Drehen", document, element), m_old(oldAngle), m_new(newAngle)
{
}

bool RotateCommand::DoCommand()
{
    GetElement().SetAngle(m_new);
    return true;
}

bool RotateCommand::UndoCommand()
{
    GetElement().SetAngle(m_old);
    return true;
}
