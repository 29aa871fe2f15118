/*
 * Of fills a stamp from one stat of the path. Equality compares the existence flag and every
 * field, so two stamps of missing files are equal.
 */
#include "foundation/FileStamp.h"

#include <sys/stat.h>

FileStamp FileStamp::Of(const wxString& path)
{
    FileStamp stamp;
    struct stat status;
    const wxCharBuffer name = path.fn_str();
    // A path that does not convert to the file system's encoding, or a failed stat, gives the
    // empty stamp.
    if (!name.data() || ::stat(name.data(), &status) != 0)
        return stamp;
    stamp.m_exists = true;
    stamp.m_device = status.st_dev;
    stamp.m_inode = status.st_ino;
    stamp.m_size = status.st_size;
    stamp.m_seconds = status.st_mtim.tv_sec;
    stamp.m_nanoseconds = status.st_mtim.tv_nsec;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return m_exists == other.m_exists && m_device == other.m_device && m_inode == other.m_inode &&
           m_size == other.m_size && m_seconds == other.m_seconds && m_nanoseconds == other.m_nanoseconds;
}
