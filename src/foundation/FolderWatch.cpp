#include "foundation/FolderWatch.h"

#include "foundation/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <pthread.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Everything that changes what stat tells of a name in the folder, or
// whether the name is there; the kernel adds overflow, unmount and removal
// of the watch by itself. A watch asked for again (a folder looked at as a
// file too) keeps what it reported before.
const unsigned kFolderEvents = IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                               IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_MASK_ADD;
// A file's own watch sees changes made through any of its names.
const unsigned kFileEvents = IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW | IN_MASK_ADD;

// File systems whose every change passes this machine's kernel. Network and
// user-space file systems (and overlays, whose lower layers change
// unseen) are not among them.
bool IsLocalFileSystem(long type)
{
    static const long kLocal[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                  F2FS_SUPER_MAGIC};
    return std::find(std::begin(kLocal), std::end(kLocal), type) != std::end(kLocal);
}

// A path that leads to the open folder itself, whatever its own path leads
// to meanwhile.
std::string PathThrough(int handle)
{
    return "/proc/self/fd/" + std::to_string(handle);
}

// Forks this process went through. A child shares the parent's queue of
// changes: reading from it, or changing its watches, would take them from
// the parent, so a watch made before a fork is not used after it.
std::atomic<unsigned> forks{0};

void CountFork()
{
    ++forks;
}

} // namespace

FolderWatch& FolderWatch::Get()
{
    // Never destroyed: a save may still run on a worker thread at exit.
    static FolderWatch* watch = new FolderWatch;
    return *watch;
}

FolderWatch::FolderWatch() : m_notify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_forks(forks)
{
    static std::once_flag once;
    std::call_once(once, [] { ::pthread_atfork(nullptr, nullptr, CountFork); });
}

bool FolderWatch::IsUsable() const
{
    return m_notify >= 0 && m_forks == forks;
}

FolderWatch::~FolderWatch()
{
    if (m_notify >= 0)
        ::close(m_notify);
}

size_t FolderWatch::GetFolderCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_folders.size();
}

size_t FolderWatch::GetRememberedCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    size_t count = 0;
    for (const auto& entry : m_folders)
        count += entry.second.files.size();
    return count;
}

void FolderWatch::Drain()
{
    std::lock_guard<std::mutex> lock(m_lock);
    ++m_drains;
    if (!IsUsable())
        return;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t length = ::read(m_notify, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            Apply(event->wd, event->mask, event->len ? event->name : "");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        // With room left for another event the queue was read to its end.
        if (static_cast<size_t>(length) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof buffer)
            return;
    }
}

void FolderWatch::Apply(int watch, unsigned mask, const char* name)
{
    if (mask & IN_Q_OVERFLOW) {
        DropEverything();
        return;
    }
    const auto found = m_watchers.find(watch);
    if (found == m_watchers.end())
        return;
    // Handling an event may end watches, this one's too.
    const std::vector<Watcher> watchers = found->second;
    for (const Watcher& watcher : watchers) {
        const auto folder = m_folders.find(watcher.folder);
        if (folder == m_folders.end())
            continue;
        if (watcher.name.empty())
            ApplyToFolder(folder->second, mask, name);
        else
            ForgetFile(folder->second, watcher.name);
    }
}

void FolderWatch::ApplyToFolder(Folder& folder, unsigned mask, const std::string& name)
{
    // The folder itself changed (its mode, its place, its mount) or is gone.
    if (name.empty()) {
        Forget(folder.path);
        return;
    }
    ForgetFile(folder, name);
    if (!folder.listing || !(mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)))
        return;
    if (folder.listing->count(name))
        Writable(folder).erase(name);
    folder.links.erase(name);
    folder.made.erase(name);
    // A new name that is not a folder is looked at when the listing is next asked for.
    if ((mask & (IN_CREATE | IN_MOVED_TO)) && !(mask & IN_ISDIR))
        folder.made.insert(name);
}

void FolderWatch::DropEverything()
{
    for (auto& entry : m_folders) {
        Folder& folder = entry.second;
        while (!folder.files.empty())
            ForgetFile(folder, folder.files.begin()->first);
        folder.listing.reset();
        folder.made.clear();
        folder.links.clear();
    }
}

void FolderWatch::Forget(const std::string& path)
{
    const auto found = m_folders.find(path);
    if (found == m_folders.end())
        return;
    Folder& folder = found->second;
    while (!folder.files.empty())
        ForgetFile(folder, folder.files.begin()->first);
    Unwatch(folder.watch, path, std::string());
    m_folders.erase(found);
}

void FolderWatch::ForgetFile(Folder& folder, const std::string& name)
{
    const auto found = folder.files.find(name);
    if (found == folder.files.end())
        return;
    // name may be the entry's own key.
    Unwatch(found->second.watch, folder.path, name);
    folder.files.erase(found);
}

void FolderWatch::Unwatch(int watch, const std::string& folder, const std::string& name)
{
    const auto found = m_watchers.find(watch);
    if (found == m_watchers.end())
        return;
    std::vector<Watcher>& watchers = found->second;
    watchers.erase(std::remove_if(watchers.begin(), watchers.end(),
                                  [&](const Watcher& w) { return w.folder == folder && w.name == name; }),
                   watchers.end());
    if (!watchers.empty())
        return;
    m_watchers.erase(found);
    ::inotify_rm_watch(m_notify, watch);
    if (!name.empty())
        --m_fileWatches;
}

FolderWatch::Folder* FolderWatch::Find(const std::string& path)
{
    if (m_forks != forks)
        return nullptr;
    const auto found = m_folders.find(path);
    if (found != m_folders.end()) {
        if (IsCurrent(found->second))
            return &found->second;
        Forget(path);
    }
    return Add(path);
}

bool FolderWatch::IsCurrent(Folder& folder)
{
    if (folder.checked == m_drains)
        return true;
    // The path may lead elsewhere now (a folder above renamed or replaced),
    // or no longer be open to this process: once per Drain it is looked at.
    struct stat status;
    if (::stat(folder.path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_dev != folder.device ||
        status.st_ino != folder.inode)
        return false;
    folder.checked = m_drains;
    return true;
}

FolderWatch::Folder* FolderWatch::Add(const std::string& path)
{
    if (!IsUsable() || m_folders.size() >= kMaxFolders)
        return nullptr;
    // Without search permission its files cannot be opened, however
    // readable the list of names is.
    if (::access(path.c_str(), X_OK) != 0)
        return nullptr;
    // The folder is open only while its watch is set up (an open folder
    // would keep a stick from being unmounted), so that the watch, the
    // file system and the identity are those of one folder.
    const int handle = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    Folder folder;
    folder.path = path;
    struct stat status;
    struct statfs system;
    const bool watched = ::fstat(handle, &status) == 0 && ::fstatfs(handle, &system) == 0 &&
                         IsLocalFileSystem(static_cast<long>(system.f_type)) &&
                         (folder.watch = ::inotify_add_watch(m_notify, PathThrough(handle).c_str(), kFolderEvents)) >= 0;
    ::close(handle);
    if (!watched)
        return nullptr;
    folder.device = status.st_dev;
    folder.inode = status.st_ino;
    folder.checked = m_drains;
    m_watchers[folder.watch].push_back({path, std::string()});
    return &m_folders.emplace(path, std::move(folder)).first->second;
}

FolderWatch::Answer FolderWatch::Stat(const std::string& path, const std::string& name, struct stat& status)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Folder* folder = Find(path);
    if (!folder)
        return Answer::kNotWatched;
    const auto known = folder->files.find(name);
    if (known != folder->files.end()) {
        status = known->second.status;
        return Answer::kFound;
    }
    // The file's own watch comes before the look that it vouches for.
    const std::string file = path + '/' + name;
    const int watch = m_fileWatches < kMaxFileWatches ? ::inotify_add_watch(m_notify, file.c_str(), kFileEvents) : -1;
    const bool found = ::lstat(file.c_str(), &status) == 0;
    if (found && watch >= 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        Remember(*folder, name, status, watch);
        return Answer::kFound;
    }
    if (watch >= 0 && !m_watchers.count(watch))
        ::inotify_rm_watch(m_notify, watch);
    if (found && S_ISLNK(status.st_mode))
        return ::stat(file.c_str(), &status) == 0 ? Answer::kFound : Answer::kMissing;
    return found ? Answer::kFound : Answer::kMissing;
}

void FolderWatch::Remember(Folder& folder, const std::string& name, const struct stat& status, int watch)
{
    folder.files[name] = Remembered{status, watch};
    auto& watchers = m_watchers[watch];
    if (watchers.empty())
        ++m_fileWatches;
    watchers.push_back({folder.path, name});
}

std::shared_ptr<const FolderWatch::Listing> FolderWatch::ListPlainFiles(const std::string& path, bool read,
                                                                        unsigned long long* serial)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto kept = m_folders.find(path);
    if (!read && (kept == m_folders.end() || !kept->second.listing))
        return nullptr;
    Folder* folder = Find(path);
    if (!folder)
        return nullptr;
    if (folder->listing) {
        Resolve(*folder);
    } else {
        if (!read)
            return nullptr;
        std::vector<std::string> names;
        std::vector<std::string> links;
        if (!ListPlainFileNames(path, names, &links))
            return nullptr;
        folder->listing = std::make_shared<Listing>(names.begin(), names.end());
        folder->serial = NextSerial();
        folder->links.insert(links.begin(), links.end());
        folder->made.clear();
    }
    if (serial)
        *serial = folder->serial;
    return folder->listing;
}

void FolderWatch::Resolve(Folder& folder)
{
    struct stat status;
    const std::string base = folder.path + '/';
    for (const std::string& name : folder.made) {
        if (::lstat((base + name).c_str(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode))
            folder.links.insert(name);
        else if (S_ISREG(status.st_mode))
            Writable(folder).insert(name);
    }
    folder.made.clear();
    // What a link leads to changes without a word in this folder.
    for (const std::string& name : folder.links) {
        const bool plain = ::stat((base + name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
        if (plain != (folder.listing->count(name) != 0)) {
            if (plain)
                Writable(folder).insert(name);
            else
                Writable(folder).erase(name);
        }
    }
}

FolderWatch::Listing& FolderWatch::Writable(Folder& folder)
{
    folder.serial = NextSerial();
    // A save still reading the listing keeps the copy it was given.
    if (folder.listing.use_count() > 1)
        folder.listing = std::make_shared<Listing>(*folder.listing);
    return *folder.listing;
}

unsigned long long FolderWatch::NextSerial()
{
    // Shared by every watch of the process, so that no two listings of
    // different watches share a number either.
    static std::atomic<unsigned long long> last{0};
    return ++last;
}
