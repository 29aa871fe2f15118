/*
 * Owns its child commands and runs them as one step, taking back partial progress when any child
 * fails.
 */
#include "editor/commands/CompoundCommand.h"

bool CompoundCommand::Add(Command* command)
{
    if (IsDone() || !command)
        return false;
    m_commands.emplace_back(command);
    return true;
}

void CompoundCommand::AddPictureFiles(StoredPictures::Files& files) const
{
    for (const std::unique_ptr<Command>& command : m_commands)
        command->AddPictureFiles(files);
}

bool CompoundCommand::DoCommand()
{
    // Children that start done (changes applied live) are not taken back:
    // only what this pass changed is.
    std::vector<Command*> ran;
    for (const std::unique_ptr<Command>& command : m_commands) {
        const bool wasDone = command->IsDone();
        // A child that is already done answers true without running. With children A (fresh), B
        // (done) and C failing, only A is undone and B stays applied.
        if (!command->Do()) {
            for (auto it = ran.rbegin(); it != ran.rend(); ++it)
                (*it)->Undo();
            return false;
        }
        if (!wasDone)
            ran.push_back(command.get());
    }
    return true;
}

bool CompoundCommand::UndoCommand()
{
    std::vector<Command*> undone;
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        Command& command = **it;
        const bool wasDone = command.IsDone();
        // A child that was not done fails Undo harmlessly and is skipped; only a done child that
        // fails stops the undo and redoes the children already taken back.
        if (!command.Undo() && wasDone) {
            for (auto back = undone.rbegin(); back != undone.rend(); ++back)
                (*back)->Do();
            return false;
        }
        if (wasDone)
            undone.push_back(&command);
    }
    return true;
}
