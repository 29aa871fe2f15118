/*
 * Worker side of a threaded download. Transfer runs the static DownloadFile with this object as
 * the event target. The kit's progress events reach OnProgress and are passed on to
 * TransferThread's OnTransferred.
 */
#include "foundation/DownloadThread.h"

#include "platform/wxCurlDownloadEvent.h"
#include "platform/wxCurlHTTP.h"

#include <wx/log.h>
#include <wx/wfstream.h>

wxBEGIN_EVENT_TABLE(DownloadThread, wxEvtHandler)
    EVT_CURL_DOWNLOAD(wxID_ANY, DownloadThread::OnProgress)
wxEND_EVENT_TABLE()

DownloadThread::DownloadThread(wxCurlHTTP& transfer, const wxString& localFile, wxEvtHandler* handler,
                               int finishType, int progressType, unsigned long scale)
    : TransferThread(transfer, handler, finishType, progressType, scale), m_http(transfer),
      m_localFile(localFile)
{
}

bool DownloadThread::DownloadFile(wxCurlHTTP& transfer, const wxString& localFile, wxEvtHandler* events)
{
    // Suppresses the toolkit's log messages for the whole function.
    wxLogNull quiet; // a file that cannot be written is reported by the result
    wxFileOutputStream file(localFile);
    if (!file.IsOk())
        return false;
    // Events are routed only while Get runs. Resetting them afterwards keeps later transfers from
    // sending to a thread object that may be gone.
    transfer.SetEvtHandler(events, wxID_ANY);
    const bool ok = transfer.Get(file);
    transfer.SetEvtHandler(nullptr, wxID_ANY);
    // A file that cannot be completed on disk is no successful download.
    return file.Close() && ok;
}

bool DownloadThread::Transfer()
{
    // This object receives the kit's progress events.
    return DownloadFile(m_http, m_localFile, this);
}

void DownloadThread::OnProgress(wxCurlDownloadEvent& event)
{
    OnTransferred(event.GetTransferredBytes(), event.GetTotalBytes());
}
