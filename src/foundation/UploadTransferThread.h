// The worker thread of a threaded upload, as TransferThread describes: the
// kit's upload byte counts become the progress events. Each upload kind
// implements Transfer with its own operation.
#pragma once

#include "foundation/TransferThread.h"

#include <wx/string.h>

#include <functional>

class wxCurlUploadEvent;
class wxInputStream;

class UploadTransferThread : public TransferThread
{
public:
    // Opens the local file and runs send on it on the calling thread, with
    // the kit's events going to events while it runs (none for null). False
    // when the file does not open (no request is made) or send fails.
    static bool SendFile(wxCurlBase& transfer, const wxString& localFile, wxEvtHandler* events,
                         const std::function<bool(wxInputStream&)>& send);
    // SendFile with the upload operation of an FTP or SFTP transfer object.
    template <typename Transfer>
    static bool UploadFile(Transfer& transfer, const wxString& localFile, const wxString& remoteName,
                           wxEvtHandler* events = nullptr)
    {
        return SendFile(transfer, localFile, events,
                        [&](wxInputStream& stream) { return transfer.Upload(stream, remoteName); });
    }
    // Runs run with the kit's events going to events, then to nowhere again.
    static bool RunWithEvents(wxCurlBase& transfer, wxEvtHandler* events, const std::function<bool()>& run);

protected:
    UploadTransferThread(wxCurlBase& transfer, const wxString& localFile, const wxString& remoteName,
                         wxEvtHandler* handler, int finishType, int progressType, unsigned long scale);

    const wxString& GetLocalFile() const { return m_localFile; }
    const wxString& GetRemoteName() const { return m_remoteName; }

private:
    // GUI thread: the kit's byte counts.
    void OnProgress(wxCurlUploadEvent& event);

    wxString m_localFile;
    wxString m_remoteName;
};
