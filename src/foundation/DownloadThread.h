// The worker thread of a threaded download: fetches the transfer's address
// into a local file and reports as TransferThread describes.
#pragma once

#include "foundation/TransferThread.h"

class wxCurlHTTP;
class wxCurlDownloadEvent;

class DownloadThread : public TransferThread
{
public:
    DownloadThread(wxCurlHTTP& transfer, const wxString& localFile, wxEvtHandler* handler,
                   int finishType, int progressType, unsigned long scale);

    // GET of the transfer's address into the file (created or truncated), on
    // the calling thread, with the kit's events going to events while it
    // runs. True for a complete transfer with a status from 200 to 299 whose
    // file was written and closed; an error answer's body stays in the file.
    static bool DownloadFile(wxCurlHTTP& transfer, const wxString& localFile,
                             wxEvtHandler* events = nullptr);

private:
    bool Transfer() override;
    // GUI thread: the kit's byte counts.
    void OnProgress(wxCurlDownloadEvent& event);

    wxCurlHTTP& m_http;
    wxString m_localFile;

    wxDECLARE_EVENT_TABLE();
};
