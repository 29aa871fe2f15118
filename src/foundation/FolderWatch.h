// Remembers, from one save to the next, what stat(2) told about the files of
// a few local folders and which plain files the folders list, for as long as
// the kernel's change notification (inotify) vouches that nothing changed:
// a save of a book whose pictures did not change then looks at none of them.
//
// Only what the notification can vouch for is remembered: folders on local
// file systems (changes made on another machine to a network share are not
// reported), and in them plain files that are not symbolic links and have
// one name only, each watched on its own too, so that a change through a
// name made later in another folder is seen. Everything else is looked at
// anew each time. Any change to a name drops what is remembered of it; a
// change to the folder itself, or events lost, drop the whole folder's.
// Access times are not vouched for: reading a file does not drop it.
//
// The changes are read in one go by Drain, which a save calls when it asks
// its first question: what a save is told is what was on the disc at that
// moment or later. Safe to call from any thread; a child process forked
// from this one looks at the disc itself.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>

class FolderWatch
{
public:
    using Listing = std::unordered_set<std::string>;

    // The watch the program's saves share.
    static FolderWatch& Get();

    FolderWatch();
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    static constexpr size_t kMaxFolders = 64;
    static constexpr size_t kMaxFileWatches = 8192;

    // Reads the changes reported since the last call.
    void Drain();

    enum class Answer { kFound, kMissing, kNotWatched };
    // stat(2) of name in folder (paths in the file system's encoding), as a
    // look at it now would tell; kNotWatched when the folder cannot be
    // watched, and the caller looks for itself.
    Answer Stat(const std::string& folder, const std::string& name, struct stat& status);
    // The names of the folder's plain files (links to them too), as
    // ListPlainFileNames reads them now; null when the folder cannot be
    // watched or read, or, unless read is set, when no listing is kept.
    // serial, when given, gets the listing's serial number: a listing of
    // any folder that has the same number has the same names (numbers are
    // unique in the process and never 0).
    std::shared_ptr<const Listing> ListPlainFiles(const std::string& folder, bool read = true,
                                                  unsigned long long* serial = nullptr);

    // Whether inotify could be set up at all.
    bool IsAvailable() const { return m_notify >= 0; }
    // Available, and this is the process that made the watch (not a child
    // forked from it).
    bool IsUsable() const;
    // The number of folders watched now.
    size_t GetFolderCount() const;
    // The number of files whose state is remembered now.
    size_t GetRememberedCount() const;

private:
    struct Remembered {
        struct stat status;
        int watch;
    };
    struct Folder {
        std::string path;
        int watch = -1;
        dev_t device = 0;
        ino_t inode = 0;
        // The Drain after which the path was last seen to lead here.
        unsigned long checked = 0;
        std::unordered_map<std::string, Remembered> files;
        // Null until listed; names made since and links are looked at when asked.
        std::shared_ptr<Listing> listing;
        // Changes with every change of the listing.
        unsigned long long serial = 0;
        std::unordered_set<std::string> made;
        std::unordered_set<std::string> links;
    };
    // Who a watch reports to: a folder (name empty) or a file of it.
    struct Watcher {
        std::string folder;
        std::string name;
    };

    // The folder at path, watched now and checked since the last Drain;
    // null when it cannot be watched.
    Folder* Find(const std::string& path);
    Folder* Add(const std::string& path);
    bool IsCurrent(Folder& folder);
    void Forget(const std::string& path);
    void ForgetFile(Folder& folder, const std::string& name);
    void Remember(Folder& folder, const std::string& name, const struct stat& status, int watch);
    void Apply(int watch, unsigned mask, const char* name);
    void ApplyToFolder(Folder& folder, unsigned mask, const std::string& name);
    void DropEverything();
    void Unwatch(int watch, const std::string& folder, const std::string& name);
    // Looks at the names made since the listing was read, and at its links.
    void Resolve(Folder& folder);
    // The folder's listing, to be changed: a new serial number, and a copy
    // when a save still reads it.
    static Listing& Writable(Folder& folder);
    static unsigned long long NextSerial();

    mutable std::mutex m_lock;
    int m_notify = -1;
    unsigned m_forks = 0;
    unsigned long m_drains = 0;
    size_t m_fileWatches = 0;
    std::unordered_map<std::string, Folder> m_folders;
    std::unordered_map<int, std::vector<Watcher>> m_watchers;
};
