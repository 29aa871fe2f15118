#include "foundation/CurlFileDownload.h"

#include "foundation/DownloadThread.h"
#include "foundation/Network.h"
#include "foundation/URL.h"

CurlFileDownload::CurlFileDownload(const wxString& url, const wxString& user, const wxString& password)
    : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
{
    m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
    // Peers are verified against the system's CA store and the extra CA file
    // (NetworkCAFile); a certificate that does not check out fails the download.
    m_transfer.SetOpt(CURLOPT_SSL_VERIFYPEER, 1L);
    m_transfer.SetOpt(CURLOPT_SSL_VERIFYHOST, 2L);
}

CurlFileDownload::~CurlFileDownload()
{
    Stop();
}

void CurlFileDownload::SetTimeout(long seconds)
{
    m_transfer.SetOpt(CURLOPT_LOW_SPEED_LIMIT, 1L);
    m_transfer.SetOpt(CURLOPT_LOW_SPEED_TIME, seconds);
    m_transfer.SetOpt(CURLOPT_CONNECTTIMEOUT, seconds);
}

void CurlFileDownload::SetProxy(const wxString& proxy)
{
    if (proxy.empty())
        return;
    const int colon = proxy.Find(':', true);
    if (colon == wxNOT_FOUND) {
        m_transfer.SetOpt(CURLOPT_PROXY, static_cast<const char*>(proxy.mb_str()));
        return;
    }
    m_transfer.SetOpt(CURLOPT_PROXY, static_cast<const char*>(proxy.Left(colon).mb_str()));
    // The port's leading digits; 0 (libcurl's default proxy port) without any.
    const wxString port = proxy.Mid(colon + 1);
    unsigned long number = 0;
    port.Left(port.find_first_not_of("0123456789")).ToULong(&number);
    m_transfer.SetOpt(CURLOPT_PROXYPORT, static_cast<long>(number));
}

bool CurlFileDownload::Download(const wxString& localFile)
{
    return DownloadThread::DownloadFile(m_transfer, localFile);
}

bool CurlFileDownload::StartDownload(const wxString& localFile, wxEvtHandler* handler, int finishType,
                                     int progressType, unsigned long scale)
{
    Stop();
    auto thread = std::make_unique<DownloadThread>(m_transfer, localFile, handler, finishType,
                                                   progressType, scale);
    if (!thread->Start())
        return false;
    m_thread = std::move(thread);
    return true;
}

bool CurlFileDownload::Stop()
{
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
    FileDownload* download = new CurlFileDownload(url.ToString(), user, password);
    download->SetProxy(GetSystemHttpProxy());
    return download;
}
