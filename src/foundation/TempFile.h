// A new, empty, uniquely named file that lives as long as the object.
#pragma once

#include <wx/string.h>

class TempFile
{
public:
    // Creates the file from the prefix (in the system temporary folder when the
    // prefix names no folder) with mode 0600. The path is empty when that fails.
    explicit TempFile(const wxString& prefix);
    // Deletes the file.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const wxString& GetPath() const { return m_path; }

private:
    wxString m_path;
};
