// One undo step made of child commands, run first to last and taken back
// last to first. A child that fails leaves the document as it was before
// the step: the children already run in this pass are taken back (or, when
// undoing, run again) in reverse order.
#pragma once

#include "editor/commands/Command.h"

#include <memory>
#include <vector>

using CommandList = std::vector<std::unique_ptr<Command>>;

class CompoundCommand : public Command
{
public:
    explicit CompoundCommand(const wxString& name) : Command(name) {}

    // Takes the child over while the compound is not done; a done compound
    // refuses it and the caller keeps it. Answers whether it was taken.
    bool Add(Command* command);
    bool IsEmpty() const { return m_commands.empty(); }
    size_t GetCount() const { return m_commands.size(); }
    // The pictures of every child.
    void AddPictureFiles(StoredPictures::Files& files) const override;

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    CommandList m_commands;
};
