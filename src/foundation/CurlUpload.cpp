#include "foundation/CurlUpload.h"

#include "foundation/TransferOptions.h"
#include "foundation/TransferThread.h"

CurlUpload::~CurlUpload()
{
    Stop();
}

void CurlUpload::SetTimeout(long seconds)
{
    SetTransferTimeout(GetTransfer(), seconds);
}

void CurlUpload::SetProxy(const wxString&)
{
}

bool CurlUpload::CheckConnection()
{
    return true;
}

bool CurlUpload::StartUpload(const wxString& localFile, const wxString& remoteName, wxEvtHandler* handler,
                             int finishType, int progressType, unsigned long scale)
{
    Stop();
    std::unique_ptr<TransferThread> thread =
        CreateThread(localFile, remoteName, handler, finishType, progressType, scale);
    if (!thread->Start())
        return false;
    m_thread = std::move(thread);
    return true;
}

bool CurlUpload::Stop()
{
    TransferThread::End(std::move(m_thread), false);
    return true;
}

bool CurlUpload::Cancel()
{
    TransferThread::End(std::move(m_thread), true);
    return true;
}

void CurlUpload::Disconnect()
{
}

void CurlUpload::SetHostKeyFingerprint(const wxString&)
{
}
