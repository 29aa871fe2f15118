// Moves a box to another page, z index, position, size and angle at once.
#pragma once

#include "editor/commands/ElementCommand.h"

#include <wx/gdicmn.h>

class ElementContainer;

class MoveCommand : public ElementCommand
{
public:
    // Where a box stands: its container, place in z order (−1: on top),
    // position, size and angle.
    struct Placement {
        ElementContainer* container;
        wxPoint position;
        wxSize size;
        int angle;
        int zIndex;
    };

    // The old placement is the box's now.
    MoveCommand(BookDocument& document, Element& element, ElementContainer& container, const wxPoint& position,
                const wxSize& size, int angle, int zIndex);
    MoveCommand(BookDocument& document, Element& element, const Placement& oldPlacement,
                const Placement& newPlacement);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    // False, changing nothing, when a container refuses to give the box up
    // or to take it.
    bool Place(const Placement& from, const Placement& to);

    Placement m_old;
    Placement m_new;
};
