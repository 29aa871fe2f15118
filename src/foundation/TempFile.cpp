/*
 * Creates a temporary file when constructed and removes it when destroyed.
 */
#include "foundation/TempFile.h"

#include "foundation/FileUtils.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

TempFile::TempFile(const wxString& prefix) : m_path(CreateFile(prefix))
{
}

TempFile::~TempFile()
{
    if (m_path.empty())
        return;
    wxLogNull quiet;
    wxRemoveFile(m_path);
}

wxString TempFile::CreateFile(const wxString& prefix)
{
    wxString placed = prefix;
    // A prefix with no folder part goes into the private folder; without that folder, nothing is
    // created.
    if (wxFileName(prefix).GetPath().empty()) {
        const wxString folder = GetPrivateTempFolder();
        if (folder.empty())
            return wxString();
        placed = folder + prefix;
    }
    wxLogNull quiet;
    return wxFileName::CreateTempFileName(placed);
}
