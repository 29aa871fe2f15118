#include "TempDir.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lvtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        m_path = wxString::FromUTF8(pattern);
}

TempDir::~TempDir()
{
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(m_path.utf8_string()), ignored);
}

wxString TempDir::Path(const wxString& name) const
{
    return m_path + wxFileName::GetPathSeparator() + name;
}
