/*
 * Moves a box to another index in its owner's z order and back; a box without an owner is left
 * where it is.
 */
#include "editor/commands/ZOrderCommand.h"

#include "book/containers/ElementContainer.h"

ZOrderCommand::ZOrderCommand(BookDocument& document, Element& element, int zIndex)
    : ElementCommand("Reihenfolge ändern", document, element),
      m_old(element.GetOwner() ? element.GetOwner()->IndexOf(&element) : -1),
      m_new(zIndex)
{
}

bool ZOrderCommand::DoCommand()
{
    if (ElementContainer* owner = GetElement().GetOwner())
        m_old = owner->IndexOf(&GetElement());
    MoveTo(m_new);
    return true;
}

bool ZOrderCommand::UndoCommand()
{
    MoveTo(m_old);
    return true;
}

void ZOrderCommand::MoveTo(int zIndex)
{
    // The owner's move takes -1 to mean the top, as the header notes.
    if (ElementContainer* owner = GetElement().GetOwner())
        owner->MoveElement(&GetElement(), zIndex);
}
