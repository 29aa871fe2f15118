// The transfer into a folder (a stick, a network drive): each step copies one
// file of the set into the folder, never over a file that is already there.
#pragma once

#include "order/export/FileListStrategy.h"

class FileStrategy : public FileListStrategy
{
public:
    explicit FileStrategy(const wxString& targetFolder);

    // Nothing to prepare: kReady.
    int Prepare() override;
    // "Schreibe Datei %u von %u"
    wxString GetStatusText() const override;
    // Copies synchronously and posts the finish event; kReady unless the
    // step lies beyond the files. No progress events.
    int Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType progressType,
                 unsigned long scale) override;
    // The copy has ended before Cancel could be called.
    void Cancel() override {}

private:
    wxString m_targetFolder;
};
