// What the file system says of a file's identity and content at one moment:
// the file it is (device and inode), its size and its modification time to
// the nanosecond. Two stamps of a path differ once the file was written,
// replaced (a rename over it, as a save or a restored backup does) or
// removed; a file that is not there has the empty stamp.
#pragma once

#include <wx/string.h>

#include <sys/types.h>

class FileStamp
{
public:
    // The empty stamp: no file.
    FileStamp() = default;
    // The stamp of the file at path now; the empty stamp when there is none.
    static FileStamp Of(const wxString& path);

    bool Exists() const { return m_exists; }
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

private:
    bool m_exists = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    time_t m_seconds = 0;
    long m_nanoseconds = 0;
};
