// The mounted file systems of the process's mount namespace, read from
// /proc/self/mountinfo, and the subset of them that a user would call volumes
// (disks, partitions, memory cards, network shares).
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

struct MountEntry
{
    wxString mountPoint;
    wxString source;
    wxString fsType;
};

struct MountedVolume
{
    wxString path;
    wxString name;
    bool writeProtected = false;
};

class MountTable
{
public:
    // Parses the text of a mountinfo file; lines that do not have its shape are skipped.
    static MountTable Parse(const std::string& text);
    // The table of /proc/self/mountinfo; empty when it cannot be read.
    static MountTable ReadCurrent();

    const std::vector<MountEntry>& GetEntries() const { return m_entries; }

    // The entries that hold user data: the root file system, block devices and
    // network shares outside the system's own folders. A later mount on the
    // same folder hides the earlier one and takes its place in the list.
    std::vector<MountEntry> GetVolumeEntries() const;

    // The volumes with their display names and write protection (statvfs);
    // a volume that statvfs cannot answer for is left out.
    std::vector<MountedVolume> ListVolumes() const;

private:
    std::vector<MountEntry> m_entries;
};
