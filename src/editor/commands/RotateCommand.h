// Turns a box to another angle in whole degrees.
#pragma once

#include "editor/commands/ElementCommand.h"

class RotateCommand : public ElementCommand
{
public:
    // The old angle is the box's now.
    RotateCommand(BookDocument& document, Element& element, int angle);
    RotateCommand(BookDocument& document, Element& element, int oldAngle, int newAngle);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    int m_old;
    int m_new;
};
