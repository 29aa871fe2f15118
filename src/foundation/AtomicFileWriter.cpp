#include "foundation/AtomicFileWriter.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdio>

#include <sys/stat.h>

namespace {
// A file stream whose error stays once a write fell short. The plain file
// stream takes a short write (what a full disk or a file size limit gives
// first) for success and clears its error on the next write, which would let
// a truncated file replace a complete one.
class CheckedFileOutputStream : public wxFileOutputStream
{
public:
    explicit CheckedFileOutputStream(wxFile& file) : wxFileOutputStream(file) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_failed) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        const size_t written = wxFileOutputStream::OnSysWrite(buffer, size);
        if (written != size) {
            m_failed = true;
            m_lasterror = wxSTREAM_WRITE_ERROR;
        }
        return written;
    }

private:
    bool m_failed = false;
};
}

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
    m_stream.reset(new CheckedFileOutputStream(*m_file));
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
