/*
 * Runs a threaded SFTP or SCP upload: the base class keeps the file, name and event settings.
 */
#include "foundation/SftpUploadThread.h"

#include "platform/wxCurlSFTP.h"

SftpUploadThread::SftpUploadThread(wxCurlSFTP& transfer, const wxString& localFile,
                                   const wxString& remoteName, wxEvtHandler* handler, int finishType,
                                   int progressType, unsigned long scale)
    : UploadTransferThread(transfer, localFile, remoteName, handler, finishType, progressType, scale),
      m_upload(transfer)
{
}

bool SftpUploadThread::Transfer()
{
    // Passes the curl transfer and this thread itself to UploadFile.
    return UploadFile(m_upload, GetLocalFile(), GetRemoteName(), this);
}
