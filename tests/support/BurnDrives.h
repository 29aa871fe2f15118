// libburn drive addresses for the disc tests, which name the drive in the
// environment variable LORVANTA_BURN_DRIVE: an image file as the media of a
// pseudo-drive, or an open descriptor of one.
#pragma once

#include <wx/string.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

inline const char kBurnDriveVariable[] = "LORVANTA_BURN_DRIVE";

// The pseudo-drive whose media is the file at path: blank while the file is
// missing or empty.
inline std::string StdioDrive(const wxString& path)
{
    return "stdio:" + path.utf8_string();
}

// An open descriptor that libburn's "stdio:/dev/fd/N" address names: a
// read-only one is a closed disc, a non-empty write-only one an appendable.
class OpenFile
{
public:
    OpenFile(const wxString& path, int flags) : m_fd(::open(path.fn_str(), flags)) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string Address() const { return "stdio:/dev/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
};
