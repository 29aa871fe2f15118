/*
 * SFTP upload. Uploads and the host key fingerprint go straight to the held SFTP transfer object.
 */
#include "foundation/CurlSftpFileUpload.h"

CurlSftpFileUpload::CurlSftpFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : CurlUploadOf(url, user, password)
{
}

bool CurlSftpFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    return UploadTransferThread::UploadFile(m_transfer, localFile, remoteName);
}

void CurlSftpFileUpload::SetHostKeyFingerprint(const wxString& fingerprint)
{
    m_transfer.SetHostKeyFingerprint(fingerprint);
}
