#include "editor/commands/MoveCommand.h"

#include "book/containers/ElementContainer.h"

MoveCommand::MoveCommand(BookDocument& document, Element& element, ElementContainer& container,
                         const wxPoint& position, const wxSize& size, int angle, int zIndex)
    : MoveCommand(document, element,
                  Placement{element.GetOwner(), element.GetPosition(), element.GetSize(), element.GetAngle(),
                            element.GetOwner() ? element.GetOwner()->IndexOf(&element) : -1},
                  Placement{&container, position, size, angle, zIndex})
{
}

MoveCommand::MoveCommand(BookDocument& document, Element& element, const Placement& oldPlacement,
                         const Placement& newPlacement)
    : ElementCommand("Box verschieben", document, element), m_old(oldPlacement), m_new(newPlacement)
{
}

bool MoveCommand::DoCommand()
{
    // Undo puts the box back where it stands when it moves: an earlier step
    // of the same compound may have changed its place in the z order.
    if (m_old.container && m_old.container->IndexOf(&GetElement()) >= 0)
        m_old.zIndex = m_old.container->IndexOf(&GetElement());
    return Place(m_old, m_new);
}

bool MoveCommand::UndoCommand()
{
    return Place(m_new, m_old);
}

bool MoveCommand::Place(const Placement& from, const Placement& to)
{
    Element& element = GetElement();
    if (!from.container || !to.container)
        return false;
    if (from.container != to.container) {
        // Never leave the box in two containers or in none.
        if (!from.container->RemoveElement(&element))
            return false;
        to.container->AddElement(&element);
        if (element.GetOwner() != to.container) {
            from.container->AddElement(&element);
            from.container->MoveElement(&element, from.zIndex);
            return false;
        }
    }
    if (from.zIndex != to.zIndex)
        to.container->MoveElement(&element, to.zIndex);
    element.SetAngle(to.angle);
    element.SetPosition(to.position);
    element.SetSize(to.size);
    return true;
}
