/*
 * Downloads a file with one HTTP transfer object, either on the calling thread (Download) or on a
 * DownloadThread (StartDownload). The running thread is held in m_thread. Stop and Cancel both end
 * it through TransferThread::End and differ only in the flag they pass.
 */
#include "foundation/CurlFileDownload.h"

#include "foundation/DownloadThread.h"
#include "foundation/Network.h"
#include "foundation/TransferLimits.h"
#include "foundation/TransferOptions.h"
#include "foundation/URL.h"

CurlFileDownload::CurlFileDownload(const wxString& url, const wxString& user, const wxString& password)
    : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
{
    m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
    SetPeerVerification(m_transfer);
}

CurlFileDownload::~CurlFileDownload()
{
    // The thread must end before m_transfer, which it uses, is destroyed.
    Stop();
}

void CurlFileDownload::SetTimeout(long seconds)
{
    // One value sets all three limits.
    SetLimits({seconds, seconds, seconds});
}

void CurlFileDownload::SetLimits(const TransferLimits& limits)
{
    ApplyTransferLimits(m_transfer, limits);
}

void CurlFileDownload::SetProxy(const wxString& proxy)
{
    SetTransferProxy(m_transfer, proxy);
}

bool CurlFileDownload::Download(const wxString& localFile)
{
    return DownloadThread::DownloadFile(m_transfer, localFile);
}

bool CurlFileDownload::StartDownload(const wxString& localFile, wxEvtHandler* handler, int finishType,
                                     int progressType, unsigned long scale)
{
    // Ends any earlier thread before a new one uses the same transfer object.
    Stop();
    auto thread = std::make_unique<DownloadThread>(m_transfer, localFile, handler, finishType,
                                                   progressType, scale);
    // When the thread cannot start, it is destroyed here and m_thread stays empty.
    if (!thread->Start())
        return false;
    m_thread = std::move(thread);
    return true;
}

bool CurlFileDownload::Stop()
{
    // After the move m_thread is empty.
    TransferThread::End(std::move(m_thread), false);
    return true;
}

bool CurlFileDownload::Cancel()
{
    TransferThread::End(std::move(m_thread), true);
    return true;
}

FileDownload* CreateFileDownload(const URL& url, const wxString& user, const wxString& password)
{
    // Comes with the system proxy and the default limits already applied; the caller owns it.
    FileDownload* download = new CurlFileDownload(url.ToString(), user, password);
    download->SetProxy(GetSystemHttpProxy());
    download->SetLimits(TransferLimits::GetDefault());
    return download;
}
