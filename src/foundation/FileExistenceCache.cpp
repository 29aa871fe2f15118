/*
 * FileExists first asks the listing of the path's folder (Listed) and only then falls back to a
 * set of files already found or to one look at the file itself. Listed keeps a pointer to the map
 * entry of the folder asked about last. On the first question it takes only a listing the watch
 * already holds, and it reads the folder itself on the kListingThreshold-th question without one.
 * Stat answers from the watch or from an open folder descriptor. Begin lets the watch drain its
 * news once, before the watch is first asked for anything.
 */
#include "foundation/FileExistenceCache.h"

#include "foundation/FileUtils.h"
#include "foundation/FolderWatch.h"

#include <wx/filename.h>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the last "/" stands, or npos; found for every picture of a save.
size_t LastSlash(const std::string& path)
{
    // Searches backwards, so "/a/b/c.png" gives 4, the start of the name.
    const void* slash = ::memrchr(path.data(), '/', path.size());
    return slash ? static_cast<size_t>(static_cast<const char*>(slash) - path.data()) : std::string::npos;
}

}

FileExistenceCache::FileExistenceCache() : FileExistenceCache(FolderWatch::Get())
{
}

FileExistenceCache::FileExistenceCache(FolderWatch& watch) : m_watch(watch)
{
}

FileExistenceCache::~FileExistenceCache()
{
    if (m_statFolder >= 0)
        ::close(m_statFolder);
}

bool FileExistenceCache::FileExists(const std::string& path)
{
    return Listed(path) || FoundOrLookedAt(path);
}

bool FileExistenceCache::FileExists(const std::string& path, Stamp& stamp)
{
    return Listed(path, &stamp) || FoundOrLookedAt(path);
}

bool FileExistenceCache::FoundOrLookedAt(const std::string& path)
{
    if (m_found.count(path))
        return true;
    if (!LookAt(path))
        return false;
    m_found.insert(path);
    return true;
}

bool FileExistenceCache::Listed(const std::string& path, Stamp* stamp)
{
    const size_t slash = LastSlash(path);
    // With no folder part or a trailing "/", no listing can answer and the caller looks at the
    // file itself.
    if (slash == std::string::npos || slash + 1 == path.size())
        return false;
    // A book's pictures come folder by folder: the folder asked about last
    // is found again without a look-up.
    const size_t folderLength = slash == 0 ? 1 : slash;
    // The folder is compared, not its whole path, so "/a/b/c.png" after "/a/b/d.png" reuses the
    // entry: both have the folder "/a/b" of length 4. A file in the root, such as "/x", gets the
    // folder "/".
    if (!m_lastFolder || m_lastFolderPath.compare(0, std::string::npos, path, 0, folderLength) != 0) {
        m_lastFolderPath.assign(path, 0, folderLength);
        m_lastFolder = &m_folders[m_lastFolderPath];
    }
    Folder& folder = *m_lastFolder;
    // A listing that an earlier task read and the watch kept up to date
    // answers from the first question on.
    if (!folder.listed && folder.asked == 0) {
        Begin();
        // false: only a listing the watch already keeps, so the first question never reads the
        // disc here.
        folder.files = m_watch.ListPlainFiles(m_lastFolderPath, false, &folder.serial);
        folder.listed = folder.files != nullptr;
    }
    // The count passes the threshold only once, so a folder whose reading failed is not tried
    // again; its files go on being looked at one by one.
    if (!folder.listed && ++folder.asked == kListingThreshold)
        folder.listed = List(m_lastFolderPath, folder);
    if (!folder.listed)
        return false;
    // A listing with the number of one that showed the file shows it too.
    const bool stamped = stamp && folder.serial != 0;
    // A serial of 0 marks a listing read here, which stamps never match.
    if (stamped && stamp->load(std::memory_order_relaxed) == folder.serial)
        return true;
    m_name.assign(path, slash + 1, std::string::npos);
    // m_name is reused, so the name lookup usually needs no new memory.
    if (folder.files->count(m_name) == 0)
        return false;
    if (stamped)
        stamp->store(folder.serial, std::memory_order_relaxed);
    return true;
}

void FileExistenceCache::Begin()
{
    if (m_begun)
        return;
    m_begun = true;
    // Draining before any listing or state is taken keeps answers from reflecting changes the
    // watch has not yet taken in.
    m_watch.Drain();
}

const std::unordered_set<std::string>* FileExistenceCache::ListFolder(const std::string& folderPath)
{
    // Unlike Listed, this lists at once whatever the count, and a folder that could not be read is
    // tried again on each call.
    Folder& folder = m_folders[folderPath];
    if (!folder.listed)
        folder.listed = List(folderPath, folder);
    return folder.listed ? folder.files.get() : nullptr;
}

bool FileExistenceCache::Stat(const std::string& path, struct stat& status)
{
    const size_t slash = LastSlash(path);
    // Without a folder to open (no "/", a file in the root, or a trailing "/"), the whole path is
    // looked up.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
        return ::stat(path.c_str(), &status) == 0;
    // The length is checked first, so a different folder is usually seen without comparing
    // characters.
    if (m_statFolderPath.size() != slash || path.compare(0, slash, m_statFolderPath) != 0)
        OpenStatFolder(path, slash);
    if (m_statWatched) {
        m_name.assign(path, slash + 1, std::string::npos);
        switch (m_watch.Stat(m_statFolderPath, m_name, status)) {
        case FolderWatch::Answer::kFound:
            return true;
        case FolderWatch::Answer::kMissing:
            return false;
        case FolderWatch::Answer::kNotWatched:
            // Remembering the folder makes OpenStatFolder open a descriptor for it, and the switch
            // then falls through to fstatat.
            m_unwatched.insert(m_statFolderPath);
            OpenStatFolder(path, slash);
            break;
        }
    }
    if (m_statFolder < 0)
        return ::stat(path.c_str(), &status) == 0;
    // Only the name after the "/" is resolved relative to the descriptor; flags 0 follow a link as
    // stat does.
    return ::fstatat(m_statFolder, path.c_str() + slash + 1, &status, 0) == 0;
}

void FileExistenceCache::OpenStatFolder(const std::string& path, size_t folderLength)
{
    Begin();
    if (m_statFolder >= 0)
        ::close(m_statFolder);
    m_statFolder = -1;
    m_statFolderPath.assign(path, 0, folderLength);
    // A watched folder needs no descriptor, so one is opened only for folders the watch left
    // unanswered.
    m_statWatched = !m_unwatched.count(m_statFolderPath);
    if (!m_statWatched)
        m_statFolder = ::open(m_statFolderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool FileExistenceCache::List(const std::string& folderPath, Folder& folder)
{
    Begin();
    folder.files = m_watch.ListPlainFiles(folderPath, true, &folder.serial);
    if (folder.files)
        return true;
    // Without search permission its files cannot be opened, however
    // readable the list of names is.
    if (::access(folderPath.c_str(), X_OK) != 0)
        return false;
    std::vector<std::string> names;
    if (!ListPlainFileNames(folderPath, names))
        return false;
    // The serial is not set here.
    folder.files = std::make_shared<const Names>(names.begin(), names.end());
    return true;
}

bool FileExistenceCache::LookAt(const std::string& path)
{
    // Converted with wxConvFileName, the encoding the header expects paths in.
    return wxFileName::FileExists(wxString(path.c_str(), *wxConvFileName));
}
