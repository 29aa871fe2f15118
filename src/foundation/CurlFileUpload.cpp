#include "foundation/CurlFileUpload.h"

#include "foundation/TransferOptions.h"
#include "foundation/UploadThread.h"

CurlFileUpload::CurlFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
{
    m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
    // Text mode would change the line ends inside the order's zip files.
    m_transfer.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    SetPeerVerification(m_transfer);
    m_transfer.SetOpt(CURLOPT_TCP_KEEPALIVE, 1L);
    m_transfer.SetOpt(CURLOPT_TCP_KEEPIDLE, 60L);
    m_transfer.SetOpt(CURLOPT_TCP_KEEPINTVL, 60L);
}

CurlFileUpload::~CurlFileUpload()
{
    Stop();
}

bool CurlFileUpload::CheckConnection()
{
    m_transfer.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    return m_transfer.Info();
}

bool CurlFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    return UploadTransferThread::UploadFile(m_transfer, localFile, remoteName);
}

std::unique_ptr<TransferThread> CurlFileUpload::CreateThread(const wxString& localFile,
                                                             const wxString& remoteName,
                                                             wxEvtHandler* handler, int finishType,
                                                             int progressType, unsigned long scale)
{
    return std::make_unique<UploadThread>(m_transfer, localFile, remoteName, handler, finishType,
                                          progressType, scale);
}
