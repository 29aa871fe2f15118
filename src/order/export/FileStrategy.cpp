/*
 * Copies the current step's file into the target folder under its target name. The copy runs
 * inside Transfer and ends with one finish event.
 */
#include "order/export/FileStrategy.h"

#include "foundation/FileUtils.h"

#include <wx/filename.h>

FileStrategy::FileStrategy(const wxString& targetFolder) : m_targetFolder(targetFolder)
{
}

int FileStrategy::Prepare()
{
    return kReady;
}

wxString FileStrategy::GetStatusText() const
{
    // GetStep counts from 0, hence the + 1: step 0 of 3 files reads as file 1 of 3.
    return wxString::Format("Schreibe Datei %u von %u", static_cast<unsigned>(GetStep() + 1),
                            static_cast<unsigned>(GetStepCount()));
}

int FileStrategy::Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType, unsigned long)
{
    const FileEntry* entry = GetCurrentEntry();
    if (!entry)
        return kFailed;
    const bool copied = CopyFileToNew(entry->source, wxFileName(m_targetFolder, entry->target).GetFullPath());
    if (!copied)
        GetErrors().Add("Fehler beim Kopieren der Datei.");
    PostEvent(handler, finishType, copied ? 1 : 0);
    return kReady;
}
