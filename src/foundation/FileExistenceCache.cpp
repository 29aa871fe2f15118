#include "foundation/FileExistenceCache.h"

#include <wx/filename.h>

#include <cerrno>

#include <dirent.h>
#include <unistd.h>

bool FileExistenceCache::FileExists(const std::string& path)
{
    if (m_found.count(path))
        return true;
    if (!Listed(path) && !LookAt(path))
        return false;
    m_found.insert(path);
    return true;
}

bool FileExistenceCache::Listed(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return false;
    const std::string folderPath = slash == 0 ? std::string("/") : path.substr(0, slash);
    Folder& folder = m_folders[folderPath];
    if (!folder.listed && ++folder.asked == kListingThreshold)
        folder.listed = List(folderPath, folder);
    return folder.listed && folder.files.count(path.substr(slash + 1));
}

bool FileExistenceCache::List(const std::string& folderPath, Folder& folder)
{
    // Without search permission its files cannot be opened, however
    // readable the list of names is.
    if (::access(folderPath.c_str(), X_OK) != 0)
        return false;
    DIR* dir = ::opendir(folderPath.c_str());
    if (!dir)
        return false;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_REG)
            folder.files.emplace(entry->d_name);
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole)
        folder.files.clear();
    return whole;
}

bool FileExistenceCache::LookAt(const std::string& path)
{
    return wxFileName::FileExists(wxString(path.c_str(), *wxConvFileName));
}
