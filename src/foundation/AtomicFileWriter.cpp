#include "foundation/AtomicFileWriter.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdio>

#include <sys/stat.h>

AtomicFileWriter::AtomicFileWriter(const wxString& target, int permissions)
    : m_target(target), m_file(new wxFile)
{
    wxLogNull quiet;
    // The temporary file is made with mode 0600 and opened exclusively.
    m_tempPath = wxFileName::CreateTempFileName(target + ".tmp", m_file.get());
    if (m_tempPath.empty() || !m_file->IsOpened()) {
        m_tempPath.clear();
        return;
    }
    if (fchmod(m_file->fd(), static_cast<mode_t>(permissions)) != 0) {
        Discard();
        return;
    }
    m_stream.reset(new wxFileOutputStream(*m_file));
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
    if (!m_stream)
        return false;
    wxLogNull quiet;
    const bool written = m_stream->GetLastError() == wxSTREAM_NO_ERROR && m_file->Flush();
    m_stream.reset();
    const bool closed = m_file->Close();
    // rename() within one folder replaces the target in one step; a copy
    // fallback would not.
    if (!written || !closed || std::rename(m_tempPath.fn_str(), m_target.fn_str()) != 0) {
        Discard();
        return false;
    }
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
