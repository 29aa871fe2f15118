// The upload of the file set, one file per step, to the servers of the
// tenant's "ftp" export method. Each step picks a server class ("order" for
// the order file when it goes first, "finish" for the marker, "data" for the
// rest) and the first server of that class, by number, that passes the
// connection test; the upload's protocol (FTP, SFTP/SCP or HTTP) comes from
// the server's "proto" parameter, its time-outs in seconds from the optional
// "connecttimeout", "answertimeout" and "stalltimeout" parameters (else the
// default TransferLimits). A failed upload is tried again, from a
// server chosen anew, up to the maximum number of retries; a cancelled one
// is not. Messages never name a password or an address with credentials.
// The connection test runs on a worker thread while the window's events
// run, so that the page repaints and its cancel button ends the test.
#pragma once

#include "order/export/FileListStrategy.h"

#include <memory>

class ExportMethod;
class FileUpload;
struct TransferLimits;

class FTPStrategy : public FileListStrategy
{
public:
    // Uploads to the servers of the tenant's "ftp" export method; with
    // orderFirst step 0 is the order file.
    FTPStrategy(unsigned maxRetries, bool orderFirst);
    // The same with the servers of the given method (not owned; none: no
    // servers).
    FTPStrategy(const ExportMethod* method, unsigned maxRetries, bool orderFirst);
    // Stops and deletes a running upload.
    ~FTPStrategy() override;

    // Chooses the step's server: kReady, or kRetry with the connection message
    // when no server of the class passes the connection test; kFailed
    // without a message when Cancel ended the test.
    int Prepare() override;
    // "Übertrage Datei %u von %u"
    wxString GetStatusText() const override;
    // Starts the upload of the step's file to the prepared server; progress
    // and the finish event follow.
    int Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType progressType,
                 unsigned long scale) override;
    // Ends a running connection test or upload at once.
    void Cancel() override;

private:
    wxString GetServerClass() const;
    // The upload to server n of the class; null when none is configured under n.
    std::unique_ptr<FileUpload> CreateUpload(const wxString& serverClass, unsigned n) const;
    wxString GetParameter(const char* key, const wxString& serverClass, unsigned n) const;
    TransferLimits GetLimits(const wxString& serverClass, unsigned n) const;
    // Runs the upload's connection test on its thread and waits, letting the
    // window's events run, until it has ended.
    bool PassesConnectionCheck(FileUpload& upload);
    bool StartUpload();
    // Waits for the upload's thread and deletes the upload.
    void EndUpload();
    // Starts the failed step again while retries are left; true when it
    // runs again.
    bool Retry();
    void OnUploadProgress(wxCommandEvent& event);
    void OnUploadFinished(wxCommandEvent& event);
    void OnConnectionChecked(wxCommandEvent& event);

    const ExportMethod* m_method;
    // From a successful Prepare to the end of the step.
    std::unique_ptr<FileUpload> m_upload;
    // The upload whose connection test runs, and the test's result: -1
    // while it runs, then the integer of its finish event.
    FileUpload* m_checking = nullptr;
    int m_checkResult = -1;
    unsigned m_maxRetries;
    bool m_orderFirst;
    wxEvtHandler* m_handler = nullptr;
    wxEventType m_finishType = wxEVT_NULL;
    wxEventType m_progressType = wxEVT_NULL;
    unsigned long m_scale = 0;
    unsigned m_retries = 0;
    bool m_cancelled = false;
};
