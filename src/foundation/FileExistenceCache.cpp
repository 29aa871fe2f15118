#include "foundation/FileExistenceCache.h"

#include "foundation/FileUtils.h"

#include <wx/filename.h>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

FileExistenceCache::~FileExistenceCache()
{
    if (m_statFolder >= 0)
        ::close(m_statFolder);
}

bool FileExistenceCache::FileExists(const std::string& path)
{
    if (Listed(path))
        return true;
    if (m_found.count(path))
        return true;
    if (!LookAt(path))
        return false;
    m_found.insert(path);
    return true;
}

bool FileExistenceCache::Listed(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return false;
    // A book's pictures come folder by folder: the folder asked about last
    // is found again without a look-up.
    const size_t folderLength = slash == 0 ? 1 : slash;
    if (!m_lastFolder || m_lastFolderPath.compare(0, std::string::npos, path, 0, folderLength) != 0) {
        m_lastFolderPath.assign(path, 0, folderLength);
        m_lastFolder = &m_folders[m_lastFolderPath];
    }
    Folder& folder = *m_lastFolder;
    if (!folder.listed && ++folder.asked == kListingThreshold)
        folder.listed = List(m_lastFolderPath, folder);
    if (!folder.listed)
        return false;
    m_name.assign(path, slash + 1, std::string::npos);
    return folder.files.count(m_name) != 0;
}

const std::unordered_set<std::string>* FileExistenceCache::ListFolder(const std::string& folderPath)
{
    Folder& folder = m_folders[folderPath];
    if (!folder.listed)
        folder.listed = List(folderPath, folder);
    return folder.listed ? &folder.files : nullptr;
}

bool FileExistenceCache::Stat(const std::string& path, struct stat& status)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
        return ::stat(path.c_str(), &status) == 0;
    if (m_statFolderPath.size() != slash || path.compare(0, slash, m_statFolderPath) != 0) {
        if (m_statFolder >= 0)
            ::close(m_statFolder);
        m_statFolderPath.assign(path, 0, slash);
        m_statFolder = ::open(m_statFolderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_statFolder < 0)
        return ::stat(path.c_str(), &status) == 0;
    return ::fstatat(m_statFolder, path.c_str() + slash + 1, &status, 0) == 0;
}

bool FileExistenceCache::List(const std::string& folderPath, Folder& folder)
{
    // Without search permission its files cannot be opened, however
    // readable the list of names is.
    if (::access(folderPath.c_str(), X_OK) != 0)
        return false;
    std::vector<std::string> names;
    if (!ListPlainFileNames(folderPath, names))
        return false;
    folder.files.insert(names.begin(), names.end());
    return true;
}

bool FileExistenceCache::LookAt(const std::string& path)
{
    return wxFileName::FileExists(wxString(path.c_str(), *wxConvFileName));
}
