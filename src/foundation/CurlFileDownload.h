// The download of the kit's HTTP transfer object, with at most one worker
// thread at a time. While the thread runs, the owner calls only Stop, Cancel,
// StartDownload or the destructor, all of which end the thread first.
#pragma once

#include "foundation/FileDownload.h"

#include "platform/wxCurlHTTP.h"

#include <memory>

class DownloadThread;

class CurlFileDownload : public FileDownload
{
public:
    CurlFileDownload(const wxString& url, const wxString& user, const wxString& password);
    // Waits for a running download first.
    ~CurlFileDownload() override;

    void SetTimeout(long seconds) override;
    void SetLimits(const TransferLimits& limits) override;
    void SetProxy(const wxString& proxy) override;
    bool Download(const wxString& localFile) override;
    bool StartDownload(const wxString& localFile, wxEvtHandler* handler, int finishType,
                       int progressType, unsigned long scale) override;
    bool Stop() override;
    bool Cancel() override;

private:
    wxCurlHTTP m_transfer;
    std::unique_ptr<DownloadThread> m_thread;
};
