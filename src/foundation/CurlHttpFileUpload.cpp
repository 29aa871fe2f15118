#include "foundation/CurlHttpFileUpload.h"

#include "foundation/HttpUploadThread.h"
#include "foundation/TransferOptions.h"

CurlHttpFileUpload::CurlHttpFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
{
    m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
    SetPeerVerification(m_transfer);
}

CurlHttpFileUpload::~CurlHttpFileUpload()
{
    Stop();
}

void CurlHttpFileUpload::SetProxy(const wxString& proxy)
{
    SetTransferProxy(m_transfer, proxy);
}

bool CurlHttpFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    return UploadTransferThread::SendFile(m_transfer, localFile, nullptr, [&](wxInputStream& stream) {
        return m_transfer.Put(stream, remoteName);
    });
}

std::unique_ptr<TransferThread> CurlHttpFileUpload::CreateThread(const wxString& localFile,
                                                                 const wxString& remoteName,
                                                                 wxEvtHandler* handler, int finishType,
                                                                 int progressType, unsigned long scale)
{
    return std::make_unique<HttpUploadThread>(m_transfer, localFile, remoteName, handler, finishType,
                                              progressType, scale);
}
