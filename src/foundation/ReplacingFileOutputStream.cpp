/*
 * Writes to a temporary file beside the target and renames it over the target only when Commit
 * succeeds. The constructor creates the temporary file, and OnSysWrite marks any short write as a
 * lasting failure. Commit flushes, closes, sets the permissions and renames. Discard, also run by
 * the destructor, closes and deletes an uncommitted temporary file.
 */
#include "foundation/ReplacingFileOutputStream.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>

ReplacingFileOutputStream::ReplacingFileOutputStream(const wxString& target, int permissions)
    : m_target(target), m_permissions(permissions)
{
    // The temporary file is made in the target's folder, so that the rename
    // stays within one file system and replaces the target in one step.
    wxLogNull quiet;
    m_temporary = wxFileName::CreateTempFileName(target + ".", &m_file);
    // A failed creation marks the stream failed from the start, so every write and Commit then
    // fail.
    if (m_temporary.empty() || !m_file.IsOpened()) {
        m_temporary.clear();
        m_failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
    }
}

ReplacingFileOutputStream::~ReplacingFileOutputStream()
{
    Discard();
}

bool ReplacingFileOutputStream::IsOk() const
{
    return !m_failed && m_file.IsOpened() && wxOutputStream::IsOk();
}

size_t ReplacingFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (m_failed || !m_file.IsOpened()) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    wxLogNull quiet;
    const size_t written = m_file.Write(buffer, size);
    if (written != size) {
        m_failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
    }
    return written;
}

wxFileOffset ReplacingFileOutputStream::OnSysTell() const
{
    return m_file.IsOpened() ? m_file.Tell() : wxInvalidOffset;
}

bool ReplacingFileOutputStream::Commit()
{
    if (!IsOk())
        return false;
    wxLogNull quiet;
    const bool written = m_file.Flush() && m_file.Close();
    if (!written || !wxFileName(m_temporary).SetPermissions(m_permissions) ||
        std::rename(m_temporary.fn_str(), m_target.fn_str()) != 0) {
        m_failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return false;
    }
    // Clearing the name keeps Discard, run by the destructor, from deleting the file that is now
    // the target.
    m_temporary.clear();
    return true;
}

void ReplacingFileOutputStream::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_temporary.empty()) {
        wxLogNull quiet;
        wxRemoveFile(m_temporary);
        m_temporary.clear();
    }
}
