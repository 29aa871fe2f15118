/*
 * HTTP upload. A direct upload hands the local file's stream to a PUT under remoteName.
 */
#include "foundation/CurlHttpFileUpload.h"

#include "foundation/TransferOptions.h"

CurlHttpFileUpload::CurlHttpFileUpload(const wxString& url, const wxString& user, const wxString& password)
    : CurlUploadOf(url, user, password)
{
    SetPeerVerification(m_transfer);
}

void CurlHttpFileUpload::SetProxy(const wxString& proxy)
{
    SetTransferProxy(m_transfer, proxy);
}

bool CurlHttpFileUpload::Upload(const wxString& localFile, const wxString& remoteName)
{
    // SendFile opens the local file and passes its stream to this lambda.
    return UploadTransferThread::SendFile(m_transfer, localFile, nullptr, [&](wxInputStream& stream) {
        return m_transfer.Put(stream, remoteName);
    });
}
