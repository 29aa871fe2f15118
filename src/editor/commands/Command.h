// The base of every undoable change the editor makes. A command keeps its
// own done flag, so that one that starts done (a change already applied
// during a drag or in a dialog) goes into the undo history without being
// applied again. Concrete kinds implement DoCommand and UndoCommand.
#pragma once

#include "book/document/PictureHolder.h"

#include <wx/cmdproc.h>

class Command : public wxCommand, public PictureHolder
{
public:
    explicit Command(const wxString& name, bool done = false);

    // Answers true at once when done; otherwise runs DoCommand and becomes
    // done when it succeeds.
    bool Do() override;
    // Answers false when not done; otherwise runs UndoCommand and becomes
    // not done when it succeeds.
    bool Undo() override;
    bool CanUndo() const override { return true; }
    bool IsDone() const { return m_done; }
    // Steps that hold no boxes outside the document name no pictures.
    void AddPictureFiles(StoredPictures::Files&) const override {}

protected:
    virtual bool DoCommand() = 0;
    virtual bool UndoCommand() = 0;

private:
    bool m_done;
};
