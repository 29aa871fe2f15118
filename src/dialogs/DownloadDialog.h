// The modal dialog that a web-service request runs in: it downloads one
// address into a new temporary file ("lvu..." in the temporary folder) on the
// transfer's worker thread and shows the progress. It has no cancel button;
// a server that stops answering fails the transfer after the time-out.
// After ShowModal answered wxID_OK the caller owns the file at
// GetDownloadedFile(); after wxID_CANCEL there is no file.
#pragma once

#include "dialogs/DownloadDialogBase.h"

#include <memory>

class FileDownload;
class URL;
class wxGauge;

wxDECLARE_EVENT(DownloadProgressEvent, wxCommandEvent);
wxDECLARE_EVENT(DownloadFinishedEvent, wxCommandEvent);

class DownloadDialog : public DownloadDialogBase
{
public:
    // Seconds a connection may take to open, and that may pass without a byte arriving.
    static constexpr long kTimeoutSeconds = 30;

    // Starts the download at once.
    DownloadDialog(const URL& url, const wxString& user, const wxString& password, wxWindow* parent,
                   const wxString& title, long timeoutSeconds = kTimeoutSeconds);
    // Waits for the transfer's thread; the downloaded file stays.
    ~DownloadDialog() override;

    const wxString& GetDownloadedFile() const { return m_localFile; }

private:
    void Start(const URL& url, const wxString& user, const wxString& password, long timeoutSeconds);
    void OnProgress(wxCommandEvent& event);
    void OnFinished(wxCommandEvent& event);

    std::unique_ptr<FileDownload> m_transfer;
    wxString m_localFile;
    wxGauge* m_gauge;

    wxDECLARE_EVENT_TABLE();
};

// A web-service request as the program runs it: a plain GET without user
// name and password inside a DownloadDialog without parent, titled with the
// application's display name. The downloaded file's path (the caller owns
// the file), or an empty text when the download failed.
wxString DownloadWithDialog(const URL& url);
