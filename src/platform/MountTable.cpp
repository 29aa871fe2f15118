/*
 * Turns mountinfo text into MountEntry records and filters them into user-facing volumes. Each
 * line is split on whitespace, fields are located around the "-" separator, and octal escapes are
 * decoded back to bytes. GetVolumeEntries keeps root, block-device and network mounts outside
 * system folders, a later mount on a folder replacing an earlier one; ListVolumes asks statvfs
 * about each and names it by its udev label or the mount point's last component.
 */
#include "platform/MountTable.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {
bool IsDigitOfBase(char c, int base)
{
    // A character that is no decimal or hex digit maps to base and fails; in base 8, '8' maps to 8
    // and fails too.
    const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                                     : base;
    return value < base;
}

// Replaces each escape (the introducer and a fixed number of digits) by the byte it stands for.
wxString DecodeEscapes(const std::string& text, const std::string& introducer, size_t digits, int base)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t first = i + introducer.size();
        // An introducer without enough valid digits is copied literally: in base 8, "\08x" stays
        // as it is, while "\040" becomes one space byte.
        bool escape = text.compare(i, introducer.size(), introducer) == 0 && first + digits <= text.size();
        for (size_t d = 0; escape && d < digits; ++d)
            escape = IsDigitOfBase(text[first + d], base);
        if (!escape) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(std::strtol(text.substr(first, digits).c_str(), nullptr, base));
        // One before the escape's end, because the loop's ++i then steps past it.
        i = first + digits - 1;
    }
    return wxString::FromUTF8(decoded);
}

// mountinfo writes space, tab, line feed and backslash in paths as "\ooo".
wxString DecodeMountField(const std::string& field)
{
    return DecodeEscapes(field, "\\", 3, 8);
}

// udev writes unsafe characters of a label as "\xhh".
wxString DecodeUdevLabel(const wxString& name)
{
    return DecodeEscapes(name.utf8_string(), "\\x", 2, 16);
}

bool ParseLine(const std::string& line, MountEntry& entry)
{
    std::istringstream fields(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    // id, parent, device, root, mount point, options, optional fields, "-", type, source, super options
    size_t separator = 6;
    // Optional fields start at index 6 and vary in number; with none, "-" is words[6], the type
    // words[7] and the source words[8].
    while (separator < words.size() && words[separator] != "-")
        ++separator;
    // Type and source must both follow the separator, else the line is skipped.
    if (separator + 2 >= words.size())
        return false;
    entry.mountPoint = DecodeMountField(words[4]);
    entry.fsType = DecodeMountField(words[separator + 1]);
    entry.source = DecodeMountField(words[separator + 2]);
    return !entry.mountPoint.empty();
}

bool IsUnder(const wxString& path, const wxString& folder)
{
    // Appending "/" keeps "/devices" from counting as under "/dev".
    return path == folder || path.StartsWith(folder + "/");
}

// Folders whose mounts belong to the running system, never to the user.
bool IsSystemMount(const wxString& mountPoint)
{
    static const char* const kSystemFolders[] = {"/proc", "/sys", "/dev", "/boot", "/efi", "/snap", "/run"};
    // /run/media is tested first because it lies under /run yet holds user-mounted media.
    if (IsUnder(mountPoint, "/run/media"))
        return false;
    for (const char* folder : kSystemFolders) {
        if (IsUnder(mountPoint, folder))
            return true;
    }
    return false;
}

bool IsNetworkShare(const wxString& fsType)
{
    static const char* const kNetworkTypes[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "davfs"};
    for (const char* type : kNetworkTypes) {
        if (fsType == type)
            return true;
    }
    return false;
}

bool IsVolume(const MountEntry& entry)
{
    // The root counts whatever its source.
    if (entry.mountPoint == "/")
        return true;
    if (IsSystemMount(entry.mountPoint))
        return false;
    return entry.source.StartsWith("/dev/") || IsNetworkShare(entry.fsType);
}

wxString RealPath(const wxString& path)
{
    // realpath allocates the result with malloc when given no buffer, so free releases it; an
    // unresolvable path yields empty.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.utf8_str(), nullptr), &std::free);
    return resolved ? wxString::FromUTF8(resolved.get()) : wxString();
}

// The file-system label that udev published for the device, if any.
wxString FindLabel(const wxString& device)
{
    const wxString labels = "/dev/disk/by-label";
    const wxString target = RealPath(device);
    wxDir dir;
    if (target.empty() || !wxDir::Exists(labels) || !dir.Open(labels))
        return wxString();
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name)) {
        // By-label entries are links, so both sides are resolved before comparing; the first match
        // is decoded.
        if (RealPath(labels + "/" + name) == target)
            return DecodeUdevLabel(name);
    }
    return wxString();
}

wxString DisplayName(const MountEntry& entry)
{
    if (entry.source.StartsWith("/dev/")) {
        const wxString label = FindLabel(entry.source);
        if (!label.empty())
            return label;
    }
    const wxString name = wxFileName(entry.mountPoint).GetFullName();
    // The root's full name is empty, so "/" shows as itself.
    return name.empty() ? entry.mountPoint : name;
}
}

MountTable MountTable::Parse(const std::string& text)
{
    MountTable table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        MountEntry entry;
        if (ParseLine(line, entry))
            table.m_entries.push_back(entry);
    }
    return table;
}

MountTable MountTable::ReadCurrent()
{
    std::ifstream file("/proc/self/mountinfo");
    std::ostringstream text;
    // A file that failed to open adds no text, giving an empty table.
    text << file.rdbuf();
    return Parse(text.str());
}

std::vector<MountEntry> MountTable::GetVolumeEntries() const
{
    std::vector<MountEntry> volumes;
    for (const MountEntry& entry : m_entries) {
        if (!IsVolume(entry))
            continue;
        // Replacing in place lets the later mount take the earlier one's position.
        auto hidden = std::find_if(volumes.begin(), volumes.end(),
                                   [&](const MountEntry& earlier) { return earlier.mountPoint == entry.mountPoint; });
        if (hidden != volumes.end())
            *hidden = entry;
        else
            volumes.push_back(entry);
    }
    return volumes;
}

std::vector<MountedVolume> MountTable::ListVolumes() const
{
    std::vector<MountedVolume> volumes;
    for (const MountEntry& entry : GetVolumeEntries()) {
        struct statvfs info;
        // A mount point statvfs cannot answer for is left out rather than listed with unknown
        // protection.
        if (::statvfs(entry.mountPoint.utf8_str(), &info) != 0)
            continue;
        MountedVolume volume;
        volume.path = entry.mountPoint;
        volume.name = DisplayName(entry);
        volume.writeProtected = (info.f_flag & ST_RDONLY) != 0;
        volumes.push_back(volume);
    }
    return volumes;
}
