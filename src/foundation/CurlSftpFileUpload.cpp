#include "foundation/CurlSftpFileUpload.h"

#include "foundation/SftpUploadThread.h"

CurlSftpFileUpload::CurlSftpFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
{
    m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
}

CurlSftpFileUpload::~CurlSftpFileUpload()
{
    Stop();
}

bool CurlSftpFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    return UploadTransferThread::UploadFile(m_transfer, localFile, remoteName);
}

void CurlSftpFileUpload::SetHostKeyFingerprint(const wxString& fingerprint)
{
    m_transfer.SetHostKeyFingerprint(fingerprint);
}

std::unique_ptr<TransferThread> CurlSftpFileUpload::CreateThread(const wxString& localFile,
                                                                 const wxString& remoteName,
                                                                 wxEvtHandler* handler, int finishType,
                                                                 int progressType, unsigned long scale)
{
    return std::make_unique<SftpUploadThread>(m_transfer, localFile, remoteName, handler, finishType,
                                              progressType, scale);
}
