#include "TempDir.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {
void RemoveTree(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path), ignored);
}

// The folders of the TempDir objects alive in this process, with the process
// that made each. A check run in a fresh process ends that process with
// exit(), which skips the destructors of the test's own objects: the folders
// still listed are removed when the process ends. A forked child that exits
// leaves its parent's folders alone.
class LiveFolders
{
public:
    static LiveFolders& Get()
    {
        static LiveFolders folders;
        return folders;
    }

    ~LiveFolders()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& [path, owner] : m_folders) {
            if (owner == ::getpid())
                RemoveTree(path);
        }
    }

    void Add(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_folders[path] = ::getpid();
    }

    void Remove(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_folders.erase(path);
    }

private:
    std::mutex m_lock;
    std::map<std::string, pid_t> m_folders;
};
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lvtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return;
    LiveFolders::Get().Add(pattern);
    m_path = wxString::FromUTF8(pattern);
}

TempDir::~TempDir()
{
    if (m_path.empty())
        return;
    const std::string path = m_path.utf8_string();
    RemoveTree(path);
    LiveFolders::Get().Remove(path);
}

wxString TempDir::Path(const wxString& name) const
{
    return m_path + wxFileName::GetPathSeparator() + name;
}
