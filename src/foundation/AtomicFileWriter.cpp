#include "foundation/AtomicFileWriter.h"

#include "foundation/FileUtils.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <random>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The temporary file is "<target>.tmp-" and six random characters.
const char kTempInfix[] = ".tmp-";
const size_t kTempRandomLength = 6;
// A temporary file this old belongs to a save that was killed midway.
const time_t kStaleTempAge = 60 * 60;

// True when name is the target's name followed by the temporary infix and the
// random characters.
bool IsTempSibling(const wxString& name, const wxString& targetName)
{
    const wxString prefix = targetName + kTempInfix;
    return name.length() == prefix.length() + kTempRandomLength && name.StartsWith(prefix);
}

// Removes the temporary files of earlier saves of the target that are older
// than an hour; a younger one may still be written by a running save.
void RemoveStaleTempFiles(const wxString& target)
{
    // Those of killed saves come from earlier processes, and a save of this
    // process that fails removes its own: the first save of a target looks.
    static std::mutex lock;
    static std::unordered_set<std::wstring> looked;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!looked.insert(target.ToStdWstring()).second)
            return;
    }
    const wxFileName targetName(target);
    const wxString folderPath = targetName.GetPath().empty() ? wxString(".") : targetName.GetPath();
    // The folder's entries are read without looking at each (a document's
    // folder may hold thousands of photos); only temporary siblings are.
    const wxCharBuffer prefix = (targetName.GetFullName() + kTempInfix).fn_str();
    DIR* folder = prefix.data() ? ::opendir(folderPath.fn_str()) : nullptr;
    if (!folder)
        return;
    std::vector<wxString> stale;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strncmp(entry->d_name, prefix.data(), prefix.length()) != 0)
            continue;
        const wxString name(entry->d_name, *wxConvFileName);
        if (!IsTempSibling(name, targetName.GetFullName()))
            continue;
        const wxString path = wxFileName(folderPath, name).GetFullPath();
        struct stat info;
        if (lstat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > kStaleTempAge)
            stale.push_back(path);
    }
    ::closedir(folder);
    wxLogNull quiet;
    for (const wxString& path : stale)
        wxRemoveFile(path);
}

// A new name beside target (target, ".tmp-" and six random hexadecimal
// digits) that place(candidate) gave a file: place answers 0, or the errno of
// its failure; a name already taken (EEXIST) is tried again with another.
// Empty when place failed otherwise or no name was free.
wxString PlaceBeside(const wxString& target, const std::function<int(const wxString&)>& place)
{
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const wxString candidate =
            wxString::Format(wxS("%s%s%06x"), target, kTempInfix, static_cast<unsigned>(random() & 0xFFFFFF));
        const int error = place(candidate);
        if (error == 0)
            return candidate;
        if (error != EEXIST)
            return wxString();
    }
    return wxString();
}

// A link to (or, where the file system has none, a copy of) the file at
// path under a new name beside target. Empty when there is no file at path or
// nothing could be made.
wxString LinkBeside(const wxString& path, const wxString& target)
{
    return PlaceBeside(target, [&](const wxString& candidate) {
        if (::link(path.fn_str(), candidate.fn_str()) == 0)
            return 0;
        if (errno == EEXIST || errno == ENOENT)
            return errno;
        return CopyFileToNew(path, candidate) ? 0 : EIO;
    });
}

// The file at path moved to a new name beside target, which must not name
// anything yet. Empty when it could not be moved.
wxString MoveBeside(const wxString& path, const wxString& target)
{
    return PlaceBeside(target, [&](const wxString& candidate) {
        return ::renameat2(AT_FDCWD, path.fn_str(), AT_FDCWD, candidate.fn_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    });
}

// Writes all of the bytes; false when the file took fewer.
bool WriteAll(int fd, const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Moves the file at from to to, replacing what is there; removes it when it
// cannot be moved.
void MoveOrRemove(const wxString& from, const wxString& to)
{
    if (std::rename(from.fn_str(), to.fn_str()) != 0)
        wxRemoveFile(from);
}

// A stream whose error stays once a write fell short. The plain file stream
// takes a short write (what a full disk or a file size limit gives first) for
// success and clears its error on the next write, and the memory stream drops
// what it finds no memory for without an error: either would let a truncated
// file replace a complete one.
template <class Stream>
class CheckedOutputStream : public Stream
{
public:
    using Stream::Stream;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_failed) {
            this->m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        const size_t written = Stream::OnSysWrite(buffer, size);
        if (written != size) {
            m_failed = true;
            this->m_lasterror = wxSTREAM_WRITE_ERROR;
        }
        return written;
    }

private:
    bool m_failed = false;
};
}

AtomicFileWriter::AtomicFileWriter(const wxString& target, int permissions, const wxString& previousPath)
    : m_target(target), m_previousPath(previousPath), m_permissions(permissions), m_file(new wxFile)
{
    RemoveStaleTempFiles(target);
    if (previousPath.empty()) {
        if (CreateTempFile())
            m_stream.reset(new CheckedOutputStream<wxFileOutputStream>(*m_file));
        return;
    }
    // The file is made at Commit, in a folder that takes it.
    const wxString folder = wxFileName(target).GetPath();
    if (::access(folder.empty() ? "." : static_cast<const char*>(folder.fn_str()), W_OK | X_OK) == 0)
        m_stream.reset(new CheckedOutputStream<wxMemoryOutputStream>);
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

wxOutputStream* AtomicFileWriter::GetStream()
{
    return m_stream.get();
}

bool AtomicFileWriter::Commit()
{
    if (!Finish()) {
        Discard();
        return false;
    }
    if (m_previousPath.empty()) {
        if (!Replace()) {
            Discard();
            return false;
        }
        return true;
    }
    wxLogNull quiet;
    // Only a plain file is swapped out; a folder at the target stays, and
    // the rename below refuses it.
    struct stat target;
    const bool present = ::lstat(m_target.fn_str(), &target) == 0;
    if (present && S_ISREG(target.st_mode) &&
        ::renameat2(AT_FDCWD, m_tempPath.fn_str(), AT_FDCWD, m_target.fn_str(), RENAME_EXCHANGE) == 0) {
        // The temporary name now holds the replaced file.
        MoveOrRemove(m_tempPath, m_previousPath);
        m_tempPath.clear();
        return true;
    }
    const wxString kept = present && !S_ISDIR(target.st_mode) ? LinkBeside(m_target, m_previousPath) : wxString();
    if (!Replace()) {
        if (!kept.empty())
            wxRemoveFile(kept);
        Discard();
        return false;
    }
    if (!kept.empty())
        MoveOrRemove(kept, m_previousPath);
    return true;
}

bool AtomicFileWriter::CreateTempFile()
{
    // mkostemp creates the file exclusively with mode 0600.
    wxCharBuffer name = (m_target + kTempInfix + wxString('X', kTempRandomLength)).fn_str();
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    m_tempPath = wxString(name.data(), *wxConvFileName);
    m_file->Attach(fd);
    return fchmod(fd, static_cast<mode_t>(m_permissions)) == 0;
}

bool AtomicFileWriter::TakeOverPreviousFile(size_t size)
{
    struct stat target, previous;
    if (::lstat(m_target.fn_str(), &target) != 0 || !S_ISREG(target.st_mode) ||
        ::lstat(m_previousPath.fn_str(), &previous) != 0 || !IsOwnSingleFile(previous))
        return false;
    const wxString moved = MoveBeside(m_previousPath, m_target);
    if (moved.empty())
        return false;
    // Opened as what was looked at: another file put there meanwhile goes
    // back untouched.
    const int fd = ::open(moved.fn_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    const bool same = fd >= 0 && ::fstat(fd, &opened) == 0 && IsOwnSingleFile(opened) &&
                      opened.st_dev == previous.st_dev && opened.st_ino == previous.st_ino;
    const mode_t mode = static_cast<mode_t>(m_permissions);
    if (!same || ((opened.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) || !Reserve(fd, size, opened)) {
        if (fd >= 0)
            ::close(fd);
        ::renameat2(AT_FDCWD, moved.fn_str(), AT_FDCWD, m_previousPath.fn_str(), RENAME_NOREPLACE);
        return false;
    }
    m_tempPath = moved;
    m_file->Attach(fd);
    return true;
}

bool AtomicFileWriter::Reserve(int fd, size_t size, const struct stat& status)
{
    // The blocks the file has are written over in place; a file that grows
    // needs more, which a full disc refuses before anything is written.
    if (size == 0 || ::posix_fallocate(fd, 0, static_cast<off_t>(size)) == 0)
        return true;
    // Back to what it was, its time included: part of the blocks may have
    // been given before the disc refused the rest.
    ::ftruncate(fd, status.st_size);
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ::futimens(fd, times);
    return false;
}

bool AtomicFileWriter::IsOwnSingleFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

bool AtomicFileWriter::WriteGathered()
{
    const auto& gathered = static_cast<const wxMemoryOutputStream&>(*m_stream);
    const size_t size = static_cast<size_t>(gathered.GetLength());
    if (!TakeOverPreviousFile(size) && !CreateTempFile())
        return false;
    const int fd = m_file->fd();
    return WriteAll(fd, static_cast<const char*>(gathered.GetOutputStreamBuffer()->GetBufferStart()), size) &&
           ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool AtomicFileWriter::Finish()
{
    if (!m_stream || m_stream->GetLastError() != wxSTREAM_NO_ERROR)
        return false;
    wxLogNull quiet;
    if (!m_previousPath.empty() && !WriteGathered())
        return false;
    // The file is one this writer made on the disc: fsync needs no check of
    // its kind first, as wxFile::Flush makes.
    const bool flushed = ::fsync(m_file->fd()) == 0;
    m_stream.reset();
    return m_file->Close() && flushed;
}

bool AtomicFileWriter::Replace()
{
    // rename() within one folder replaces the target in one step; a copy
    // fallback would not.
    if (std::rename(m_tempPath.fn_str(), m_target.fn_str()) != 0)
        return false;
    m_tempPath.clear();
    return true;
}

void AtomicFileWriter::Discard()
{
    m_stream.reset();
    if (m_file && m_file->IsOpened())
        m_file->Close();
    if (m_tempPath.empty())
        return;
    wxLogNull quiet;
    wxRemoveFile(m_tempPath);
    m_tempPath.clear();
}
