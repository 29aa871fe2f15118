#include "foundation/FileUtils.h"

#include "foundation/AtomicFileWriter.h"
#include "foundation/StreamUtils.h"

#include "platform/FontDirectories.h"
#include "platform/MountTable.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies length bytes from the start of in to the start of out: inside the
// kernel where the file systems allow it (no pass through the program's
// memory, and a clone where the file system shares blocks), else through a
// stream. False when fewer or more bytes came than expected.
bool CopyContents(wxFile& in, wxFile& out, std::uint64_t length)
{
    std::uint64_t left = length;
    while (left > 0) {
        const ssize_t n = ::copy_file_range(in.fd(), nullptr, out.fd(), nullptr, left, 0);
        if (n > 0) {
            left -= static_cast<std::uint64_t>(n);
            continue;
        }
        const bool unsupported =
            n < 0 && left == length && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP);
        if (!unsupported)
            return false;
        wxFileInputStream from(in);
        wxFileOutputStream to(out);
        return CopyStream(from, to) == length && to.GetLastError() == wxSTREAM_NO_ERROR;
    }
    // A file that grew meanwhile is not copied whole.
    char more = 0;
    return in.Read(&more, 1) == 0;
}
constexpr int kWriteProtectedVolume = 2;
constexpr int kWritableVolume = 3;

wxString FindTempFolder()
{
    wxString folder;
    for (const char* name : {"TMPDIR", "TMP", "TEMP"}) {
        if (wxGetEnv(name, &folder) && !folder.empty())
            break;
        folder.clear();
    }
    if (folder.empty())
        folder = wxFileName::GetTempDir();
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder;
}

std::filesystem::path ToPath(const wxString& path)
{
    return std::filesystem::u8path(path.utf8_string());
}

// The private temporary folder of the process that made it; a forked child
// that ends leaves its parent's folder alone.
class PrivateFolder
{
public:
    ~PrivateFolder()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (IsIntact() && m_owner == ::getpid()) {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::u8path(m_path), ignored);
        }
    }

    wxString Get()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A folder that is gone or no longer closed is never used again, nor
        // removed: it may not be ours any more.
        if (!IsIntact())
            Make();
        return m_path.empty() ? wxString() : wxString::FromUTF8(m_path) + "/";
    }

private:
    // Still there, a folder and not a link, the user's, and closed to others.
    bool IsIntact() const
    {
        struct stat info;
        return !m_path.empty() && ::lstat(m_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
    }

    void Make()
    {
        const wxString made = CreateUniqueFolder(GetTempFolder() + "lorvanta-");
        m_path = made.empty() ? std::string() : made.BeforeLast('/').utf8_string();
        if (!m_path.empty())
            m_owner = ::getpid();
    }

    std::mutex m_lock;
    std::string m_path;
    pid_t m_owner = 0;
};
}

wxString CreateUniqueFolder(const wxString& prefix)
{
    std::string pattern = prefix.utf8_string() + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return wxString();
    return wxString::FromUTF8(pattern) + "/";
}

wxString GetPrivateTempFolder()
{
    static PrivateFolder folder;
    return folder.Get();
}

wxString GetTempFolder()
{
    static std::once_flag once;
    static wxString folder;
    std::call_once(once, [] { folder = FindTempFolder(); });
    return folder;
}

unsigned GetTempFolderFreeSpace()
{
    wxLogNull quiet;
    wxDiskspaceSize_t free = 0;
    if (!wxGetDiskSpace(GetTempFolder(), nullptr, &free))
        return 0;
    const wxLongLong megabytes = free >> 20;
    return static_cast<unsigned>(std::min<wxLongLong_t>(megabytes.GetValue(), UINT_MAX));
}

const wxArrayString& GetFontFolders()
{
    static std::once_flag once;
    static wxArrayString folders;
    std::call_once(once, [] { folders = ListFontDirectories(); });
    return folders;
}

void ListVolumes(wxArrayString& paths, wxArrayString& names, wxArrayInt& kinds)
{
    for (const MountedVolume& volume : MountTable::ReadCurrent().ListVolumes()) {
        paths.Add(volume.path);
        names.Add(volume.name);
        kinds.Add(volume.writeProtected ? kWriteProtectedVolume : kWritableVolume);
    }
}

bool DeleteFolder(const wxString& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = ToPath(path);
    const fs::file_status status = fs::symlink_status(folder, error);
    // A link to a folder goes as a link; what it points to stays untouched.
    if (fs::is_symlink(status))
        return fs::is_directory(fs::status(folder, error)) && fs::remove(folder, error);
    if (!fs::is_directory(status))
        return false;
    // remove_all never follows symbolic links and stops at the first failed removal.
    fs::remove_all(folder, error);
    return !error;
}

void OnFolderCreated(const wxString&)
{
}

namespace {
// An absolute path that normalising leaves as it stands: no empty, "." or
// ".." component. The pictures a book file names mostly are.
bool IsNormalAbsolutePath(const wxString& path)
{
    const wchar_t* chars = path.wc_str();
    const size_t length = path.length();
    if (length < 2 || chars[0] != '/')
        return false;
    size_t start = 1;
    for (size_t i = 1; i <= length; ++i) {
        if (i < length && chars[i] != '/')
            continue;
        const size_t component = i - start;
        if (component == 0 && i < length)
            return false;
        if (chars[start] == '.' && (component == 1 || (component == 2 && chars[start + 1] == '.')))
            return false;
        start = i + 1;
    }
    return true;
}
}

wxString MakeAbsolutePath(const wxString& path, const wxString& base)
{
    if (IsNormalAbsolutePath(path))
        return path;
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE, base);
    return name.GetFullPath();
}

wxString ResolvePath(const wxString& base, const wxString& path)
{
    wxFileName name(path);
    const int everythingButCase = wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE
                                  | wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT;
    name.Normalize(everythingButCase, MakeAbsolutePath(base));
    return name.GetFullPath();
}

namespace {
// umask() can only be read by setting it, which would let files that other
// threads create meanwhile get the wrong mode; the kernel shows it here.
unsigned ReadProcessUmask()
{
    unsigned mask = 022;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "Umask:") == 0) {
            mask = static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    }
    return mask;
}
}

int GetDocumentPermissions()
{
    // Read once per process: the program never changes its umask, and every
    // save asks.
    static const unsigned mask = ReadProcessUmask();
    return static_cast<int>(0666 & ~mask);
}

int OpenRegularFile(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    struct stat status;
    if (!name.data() || ::stat(name.data(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    // Without waiting: the path may have been replaced by a FIFO meanwhile,
    // which is seen below.
    const int descriptor = ::open(name.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

bool CopyFileWithMode(const wxString& from, const wxString& to, bool executable)
{
    wxLogNull quiet;
    if (!wxCopyFile(from, to, true))
        return false;
    wxFileName(to).SetPermissions(executable ? 0755 : 0644);
    return true;
}

bool CopyFileToNew(const wxString& from, const wxString& to, bool sync)
{
    wxLogNull quiet;
    wxFile in;
    if (!wxFileExists(from) || !in.Open(from))
        return false;
    const wxFileOffset length = in.Length();
    wxFile file;
    if (length == wxInvalidOffset || !file.Create(to, false))
        return false;
    bool copied = CopyContents(in, file, static_cast<std::uint64_t>(length));
    // Flush syncs the file to the disc: the folder may be on a stick that
    // the customer pulls out next.
    copied = copied && (!sync || file.Flush());
    copied = file.Close() && copied;
    if (!copied)
        wxRemoveFile(to);
    return copied;
}

bool SyncFileSystemOf(const wxString& folder)
{
    const int descriptor = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::syncfs(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

bool CopyFileAtomically(const wxString& from, const wxString& to)
{
    wxLogNull quiet;
    wxFileInputStream in(from);
    if (!in.IsOk())
        return false;
    const wxFileOffset length = in.GetLength();
    AtomicFileWriter writer(to);
    wxOutputStream* out = writer.GetStream();
    if (!out || length == wxInvalidOffset)
        return false;
    return CopyStream(in, *out) == static_cast<std::uint64_t>(length) && writer.Commit();
}

bool ListPlainFileNames(const std::string& folder, std::vector<std::string>& names, std::vector<std::string>* links)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    std::string base(folder);
    if (base.empty() || base.back() != '/')
        base += '/';
    for (;;) {
        // Only readdir's own failure counts, not that of a look at a link.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        bool plain = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            const std::string path = base + entry->d_name;
            struct stat status;
            plain = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
            if (links && (entry->d_type == DT_LNK || (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))))
                links->emplace_back(entry->d_name);
        }
        if (plain && entry->d_name[0] != '\0')
            names.emplace_back(entry->d_name);
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole;
}

namespace {

// Every encoding a file system name can have here keeps ASCII as it is; a
// folder entry's name has at most NAME_MAX bytes.
bool IsAsciiEntryName(const std::string& name)
{
    return name.size() <= NAME_MAX && std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
}

}

wxString FromFileSystemName(const std::string& name)
{
    if (!IsAsciiEntryName(name))
        return wxString(name.c_str(), *wxConvFileName);
    wchar_t wide[NAME_MAX + 1];
    std::copy(name.begin(), name.end(), wide);
    return wxString(wide, name.size());
}

void FromFileSystemName(const std::string& name, std::wstring& wide)
{
    if (IsAsciiEntryName(name)) {
        wide.assign(name.begin(), name.end());
        return;
    }
    const wxString converted(name.c_str(), *wxConvFileName);
    wide.assign(converted.wc_str(), converted.length());
}

bool ListPlainFiles(const wxString& folder, wxArrayString& names)
{
    const wxCharBuffer path = folder.fn_str();
    std::vector<std::string> found;
    if (!path.data() || !ListPlainFileNames(path.data(), found))
        return false;
    for (const std::string& name : found) {
        const wxString converted = FromFileSystemName(name);
        if (!converted.empty())
            names.Add(converted);
    }
    return true;
}
