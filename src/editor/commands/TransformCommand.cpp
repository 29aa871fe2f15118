/*
 * Keeps the box's old and new rectangle and, on do or undo, sets its position and then its size
 * from one of them; neither step fails.
 */
#include "editor/commands/TransformCommand.h"

#include "book/elements/Element.h"

// The old rectangle comes from the box at construction, so this form must be built before the box
// moves.
TransformCommand::TransformCommand(BookDocument& document, Element& element, const wxPoint& position,
                                   const wxSize& size)
    : ElementCommand("Box Verschieben/Größe ändern", document, element),
      m_old(element.GetRect()),
      m_new(position, size)
{
}

// The caller has already moved the box, so it supplies the old values and the true flag makes the
// command start done.
TransformCommand::TransformCommand(BookDocument& document, Element& element, const wxPoint& oldPosition,
                                   const wxSize& oldSize, const wxPoint& newPosition, const wxSize& newSize)
    : ElementCommand("Box Verschieben/Größe ändern", document, element, true),
      m_old(oldPosition, oldSize),
      m_new(newPosition, newSize)
{
}

bool TransformCommand::DoCommand()
{
    GetElement().SetPosition(m_new.GetPosition());
    GetElement().SetSize(m_new.GetSize());
    return true;
}

bool TransformCommand::UndoCommand()
{
    GetElement().SetPosition(m_old.GetPosition());
    GetElement().SetSize(m_old.GetSize());
    return true;
}
