// Switches the background that runs across a whole spread on or off.
#pragma once

#include "editor/commands/BookCommand.h"

class FacingPages;

class CommonBGCommand : public BookCommand
{
public:
    // The old flag is the spread's now.
    CommonBGCommand(BookDocument& document, FacingPages& spread, bool common);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    FacingPages& m_spread;
    bool m_old;
    bool m_new;
};
