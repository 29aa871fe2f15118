// Moves a box to another place in its container's z order (0 at the back,
// −1 on top).
#pragma once

#include "editor/commands/ElementCommand.h"

class ZOrderCommand : public ElementCommand
{
public:
    // The old z index is the box's now.
    ZOrderCommand(BookDocument& document, Element& element, int zIndex);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    void MoveTo(int zIndex);

    int m_old;
    int m_new;
};
