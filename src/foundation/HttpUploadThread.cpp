/*
 * Binds an upload thread to a form transfer. Transfer adds the local file as a field, then posts
 * the form inside RunWithEvents.
 */
#include "foundation/HttpUploadThread.h"

#include "platform/wxCurlHTTPForm.h"

HttpUploadThread::HttpUploadThread(wxCurlHTTPForm& transfer, const wxString& localFile,
                                   const wxString& remoteName, wxEvtHandler* handler, int finishType,
                                   int progressType, unsigned long scale)
    : UploadTransferThread(transfer, localFile, remoteName, handler, finishType, progressType, scale),
      m_form(transfer)
{
}

bool HttpUploadThread::Transfer()
{
    // When the field cannot be added, the post is skipped and false is returned.
    if (!m_form.AddFileField(false, "file", GetLocalFile(), GetRemoteName()))
        return false;
    return RunWithEvents(m_form, this, [this] { return m_form.Post(); });
}
