#include "platform/SshKnownHosts.h"

#include "platform/UserFolder.h"

#include <wx/base64.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace {
constexpr long kSshPort = 22;

// Guards the path set by the GUI thread and serialises the writers on the
// transfer threads.
std::mutex s_lock;
wxString s_file;

// The type name at the start of a key in SSH's wire form: a 32-bit
// big-endian length, then the name ("ssh-ed25519", "ecdsa-sha2-nistp256" ...).
std::string KeyTypeName(const std::string& key)
{
    if (key.size() < 4)
        return std::string();
    const auto byte = [&key](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(key[i])); };
    const size_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length == 0 || length > key.size() - 4)
        return std::string();
    const std::string name = key.substr(4, length);
    for (char c : name)
        if (c <= ' ' || c > '~')
            return std::string();
    return name;
}

// The file's path; the caller holds the lock. The per-user folder is made
// on the way; when that fails, the file cannot be written and every host
// stays unknown.
wxString FileLocked()
{
    if (!s_file.empty())
        return s_file;
    CreateUserFolder();
    return GetUserFolder() + "known_hosts";
}

bool NamesHost(const std::string& line, const std::string& pattern)
{
    std::istringstream fields(line);
    std::string names;
    fields >> names;
    if (names.empty() || names[0] == '#')
        return false;
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ','))
        if (name == pattern)
            return true;
    return false;
}
}

void SshKnownHosts::SetFile(const wxString& path)
{
    std::lock_guard<std::mutex> lock(s_lock);
    s_file = path;
}

wxString SshKnownHosts::GetFile()
{
    std::lock_guard<std::mutex> lock(s_lock);
    return FileLocked();
}

std::string SshKnownHosts::HostPattern(const std::string& host, long port)
{
    if (port == kSshPort)
        return host;
    return "[" + host + "]:" + std::to_string(port);
}

bool SshKnownHosts::Knows(const std::string& host, long port)
{
    const std::string pattern = HostPattern(host, port);
    std::lock_guard<std::mutex> lock(s_lock);
    std::ifstream in(FileLocked().fn_str());
    std::string line;
    while (std::getline(in, line))
        if (NamesHost(line, pattern))
            return true;
    return false;
}

bool SshKnownHosts::Record(const std::string& host, long port, const std::string& key)
{
    const std::string type = KeyTypeName(key);
    if (host.empty() || type.empty())
        return false;
    const std::string line = HostPattern(host, port) + " " + type + " "
                             + wxBase64Encode(key.data(), key.size()).ToStdString() + "\n";
    std::lock_guard<std::mutex> lock(s_lock);
    // One write in append mode: entries of other transfers are never rewritten.
    const int fd = ::open(FileLocked().fn_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return ::close(fd) == 0 && written;
}
