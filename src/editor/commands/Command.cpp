/*
 * Wraps DoCommand and UndoCommand in a done flag, so that repeated Do or Undo calls never apply a
 * change twice.
 */
#include "editor/commands/Command.h"

Command::Command(const wxString& name, bool done) : wxCommand(true, name), m_done(done) {}

bool Command::Do()
{
    if (m_done)
        return true;
    if (!DoCommand())
        return false;
    m_done = true;
    return true;
}

bool Command::Undo()
{
    if (!m_done)
        return false;
    if (!UndoCommand())
        return false;
    m_done = false;
    return true;
}
