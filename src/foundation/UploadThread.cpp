/*
 * Binds the shared upload thread to an FTP transfer object; its worker step uploads the local file
 * through UploadFile, routing the kit's events to this thread.
 */
#include "foundation/UploadThread.h"

#include "platform/wxCurlFTP.h"

UploadThread::UploadThread(wxCurlFTP& transfer, const wxString& localFile, const wxString& remoteName,
                           wxEvtHandler* handler, int finishType, int progressType, unsigned long scale)
    : UploadTransferThread(transfer, localFile, remoteName, handler, finishType, progressType, scale),
      m_upload(transfer)
{
}

bool UploadThread::Transfer()
{
    return UploadFile(m_upload, GetLocalFile(), GetRemoteName(), this);
}
