/*
 * Shared upload logic: one worker thread at a time, held in m_thread. A connection check or an
 * upload is started only after Stop. Defaults are no-ops for proxy, disconnect and host key, and
 * CheckConnection answers true; upload kinds override these.
 */
#include "foundation/CurlUpload.h"

#include "foundation/CheckConnectionThread.h"
#include "foundation/TransferLimits.h"
#include "foundation/TransferOptions.h"
#include "foundation/TransferThread.h"

CurlUpload::~CurlUpload()
{
    Stop();
}

void CurlUpload::SetTimeout(long seconds)
{
    // One value sets all three limits.
    SetLimits({seconds, seconds, seconds});
}

void CurlUpload::SetLimits(const TransferLimits& limits)
{
    ApplyTransferLimits(GetTransfer(), limits);
}

void CurlUpload::SetProxy(const wxString&)
{
}

bool CurlUpload::CheckConnection()
{
    // Kinds without a check of their own always report success.
    return true;
}

bool CurlUpload::StartCheckConnection(wxEvtHandler* handler, int finishType)
{
    // Ends any running thread first, since the new one uses the same transfer object.
    Stop();
    return Run(std::make_unique<CheckConnectionThread>(GetTransfer(), *this, handler, finishType));
}

bool CurlUpload::StartUpload(const wxString& localFile, const wxString& remoteName, wxEvtHandler* handler,
                             int finishType, int progressType, unsigned long scale)
{
    Stop();
    return Run(CreateThread(localFile, remoteName, handler, finishType, progressType, scale));
}

bool CurlUpload::Run(std::unique_ptr<TransferThread> thread)
{
    // On failure the thread is destroyed and m_thread stays empty.
    if (!thread->Start())
        return false;
    m_thread = std::move(thread);
    return true;
}

bool CurlUpload::Stop()
{
    // After the move m_thread is empty, so a second Stop has no thread to end.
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
