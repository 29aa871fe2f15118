// A new, empty, uniquely named file that lives as long as the object.
#pragma once

#include <wx/string.h>

class TempFile
{
public:
    // Creates the file from the prefix with mode 0600: in the process's private
    // temporary folder (GetPrivateTempFolder) when the prefix names no folder.
    // The path is empty when that fails.
    explicit TempFile(const wxString& prefix);
    // Deletes the file.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // The file a TempFile makes, without the object: the caller removes it.
    // Empty when it cannot be made. Safe to call from any thread.
    static wxString CreateFile(const wxString& prefix);

    const wxString& GetPath() const { return m_path; }

private:
    wxString m_path;
};
