#include "foundation/TempFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

TempFile::TempFile(const wxString& prefix)
{
    wxLogNull quiet;
    m_path = wxFileName::CreateTempFileName(prefix);
}

TempFile::~TempFile()
{
    if (m_path.empty())
        return;
    wxLogNull quiet;
    wxRemoveFile(m_path);
}
