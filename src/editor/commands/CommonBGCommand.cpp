#include "editor/commands/CommonBGCommand.h"

#include "book/spreads/FacingPages.h"

// Turns a spread's common-background flag on or off, keeping the flag the spread had when the
// command was built; both directions always succeed.
CommonBGCommand::CommonBGCommand(BookDocument& document, FacingPages& spread, bool common)
    : BookCommand("Hintergrund ausdehnen", document), m_spread(spread), m_old(spread.HasCommonBackground()), m_new(common)
{
}

bool CommonBGCommand::DoCommand()
{
    m_spread.SetCommonBackground(m_new);
    return true;
}

bool CommonBGCommand::UndoCommand()
{
    m_spread.SetCommonBackground(m_old);
    return true;
}
