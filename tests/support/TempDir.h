// A fresh temporary folder for one test, removed with everything in it when
// the object goes away, or at the latest when the process exits.
#pragma once

#include <wx/string.h>

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& GetPath() const { return m_path; }
    // The path of a name inside the folder.
    wxString Path(const wxString& name) const;

private:
    wxString m_path;
};
