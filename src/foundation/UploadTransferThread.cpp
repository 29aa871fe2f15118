/*
 * Carries the local file and remote name for an upload thread and turns the kit's upload events
 * into TransferThread progress; the static helpers open the file and attach an event handler only
 * while the send runs.
 */
#include "foundation/UploadTransferThread.h"

#include "platform/wxCurlBase.h"
#include "platform/wxCurlUploadEvent.h"

#include <wx/log.h>
#include <wx/wfstream.h>

UploadTransferThread::UploadTransferThread(wxCurlBase& transfer, const wxString& localFile,
                                           const wxString& remoteName, wxEvtHandler* handler, int finishType,
                                           int progressType, unsigned long scale)
    : TransferThread(transfer, handler, finishType, progressType, scale), m_localFile(localFile),
      m_remoteName(remoteName)
{
    Bind(wxCURL_UPLOAD_EVENT, &UploadTransferThread::OnProgress, this);
}

bool UploadTransferThread::SendFile(wxCurlBase& transfer, const wxString& localFile, wxEvtHandler* events,
                                    const std::function<bool(wxInputStream&)>& send)
{
    wxLogNull quiet; // a file that cannot be read is reported by the result
    wxFileInputStream file(localFile);
    // A file that fails to open returns before RunWithEvents, so no handler is attached.
    if (!file.IsOk())
        return false;
    return RunWithEvents(transfer, events, [&] { return send(file); });
}

bool UploadTransferThread::RunWithEvents(wxCurlBase& transfer, wxEvtHandler* events,
                                         const std::function<bool()>& run)
{
    transfer.SetEvtHandler(events, wxID_ANY);
    const bool ok = run();
    transfer.SetEvtHandler(nullptr, wxID_ANY);
    return ok;
}

void UploadTransferThread::OnProgress(wxCurlUploadEvent& event)
{
    // OnTransferred scales the counts and posts only values that grew.
    OnTransferred(event.GetTransferredBytes(), event.GetTotalBytes());
}
