// Answers, for the length of one task (a save), whether files exist, looking
// at each file that is there once. A folder that many of the files lie in is
// read once instead of looking at each file on its own: a book's pictures
// mostly share one or two folders, and thousands of single look-ups cost
// more than reading the folder.
//
// A file exists as wxFileName::FileExists sees it. Only files found are
// remembered: a file that is not there (or not listed as a plain file) is
// looked at again each time, so that one made meanwhile is found.
//
// What a folder watch vouches for is taken from it instead of the disc:
// the file states and folder listings that an earlier save read and that
// nothing has changed since. The watch reads its news when the cache is
// first asked.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <sys/stat.h>

class FolderWatch;

class FileExistenceCache
{
public:
    // Asks the program's shared folder watch.
    FileExistenceCache();
    explicit FileExistenceCache(FolderWatch& watch);
    ~FileExistenceCache();
    FileExistenceCache(const FileExistenceCache&) = delete;
    FileExistenceCache& operator=(const FileExistenceCache&) = delete;

    // The number of files asked about in one folder that makes it read whole.
    static constexpr int kListingThreshold = 8;

    // path in the file system's encoding.
    bool FileExists(const std::string& path);
    // What a caller keeps of a file between tasks: the serial number of the
    // folder listing that last showed it. While the folder's listing keeps
    // that number, the file is there without a look at the listing.
    using Stamp = std::atomic<unsigned long long>;
    // As FileExists, with the stamp of the file at path.
    bool FileExists(const std::string& path, Stamp& stamp);
    // The names of the folder's plain files (links to them too) in the file
    // system's encoding, as the folder was read the first time it was asked
    // about; null when it cannot be read. The save's clean-up of its image
    // folder reads the listing that answered whether the pictures are there.
    const std::unordered_set<std::string>* ListFolder(const std::string& folder);
    // stat(2) of the file at path (in the file system's encoding), as a
    // look now would tell: remembered by the folder watch while it vouches
    // for it, else looked up relative to its folder, which stays open while
    // the files asked about in a row lie in it, so that the kernel walks
    // only the name and not the whole path each time.
    bool Stat(const std::string& path, struct stat& status);

private:
    using Names = std::unordered_set<std::string>;
    struct Folder {
        int asked = 0;
        bool listed = false;
        // The names the folder lists as plain files (shared with the watch).
        std::shared_ptr<const Names> files;
        // The watch's serial number of that listing; 0 for one read here.
        unsigned long long serial = 0;
    };

    // Whether the folder lists name as a plain file; reads the folder when
    // it is asked about often enough. stamp, when given, is taken as shown
    // and updated.
    bool Listed(const std::string& path, Stamp* stamp = nullptr);
    // Whether the file was found before or is there now (found, it is
    // remembered).
    bool FoundOrLookedAt(const std::string& path);
    // Reads the folder's plain files (and links to them); false when it
    // cannot be read.
    bool List(const std::string& folder, Folder& entries);
    static bool LookAt(const std::string& path);
    // Lets the watch read its news, once for the cache's life.
    void Begin();
    // Switches Stat to the folder (path's first folderLength characters).
    void OpenStatFolder(const std::string& path, size_t folderLength);

    FolderWatch& m_watch;
    bool m_begun = false;
    // Folders the watch does not answer for.
    std::unordered_set<std::string> m_unwatched;
    std::unordered_set<std::string> m_found;
    std::unordered_map<std::string, Folder> m_folders;
    // The folder asked about last (elements of the map stay where they are).
    std::string m_lastFolderPath;
    Folder* m_lastFolder = nullptr;
    // Kept between questions, so that a name needs no new memory.
    std::string m_name;
    // The folder Stat looked in last; when the watch does not answer for
    // it, open (-1 when it could not be opened).
    std::string m_statFolderPath;
    bool m_statWatched = false;
    int m_statFolder = -1;
};
