/*
 * FTP upload over the shared upload base. It sets binary mode, peer verification and TCP
 * keep-alive once at construction, and sends files through UploadTransferThread.
 */
#include "foundation/CurlFileUpload.h"

#include "foundation/TransferOptions.h"

CurlFileUpload::CurlFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : CurlUploadOf(url, user, password)
{
    // Text mode would change the line ends inside the order's zip files.
    m_transfer.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    SetPeerVerification(m_transfer);
    // With keep-alive, curl probes after 60 idle seconds and every 60 seconds after that.
    m_transfer.SetOpt(CURLOPT_TCP_KEEPALIVE, 1L);
    m_transfer.SetOpt(CURLOPT_TCP_KEEPIDLE, 60L);
    m_transfer.SetOpt(CURLOPT_TCP_KEEPINTVL, 60L);
}

bool CurlFileUpload::CheckConnection()
{
    // Binary mode is set again before each check.
    m_transfer.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    return m_transfer.Info();
}

bool CurlFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    return UploadTransferThread::UploadFile(m_transfer, localFile, remoteName);
}
