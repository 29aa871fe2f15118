/*
 * Runs one download inside a modal progress dialog. The constructor lays out the headline and
 * gauge and starts the transfer, which posts progress and finished events back to the dialog.
 * OnFinished then ends the dialog with wxID_OK or wxID_CANCEL. A failed start is queued as the
 * same finished event, so every outcome passes through OnFinished.
 */
#include "dialogs/DownloadDialog.h"

#include "foundation/FileDownload.h"
#include "foundation/FileUtils.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>

wxDEFINE_EVENT(DownloadProgressEvent, wxCommandEvent);
wxDEFINE_EVENT(DownloadFinishedEvent, wxCommandEvent);

wxBEGIN_EVENT_TABLE(DownloadDialog, DownloadDialogBase)
    EVT_COMMAND(wxID_ANY, DownloadProgressEvent, DownloadDialog::OnProgress)
    EVT_COMMAND(wxID_ANY, DownloadFinishedEvent, DownloadDialog::OnFinished)
wxEND_EVENT_TABLE()

namespace {
// This is both the gauge's range and the progress scale given to the transfer, so progress values
// match the gauge's 0 to 100.
const int kScale = 100;
}

DownloadDialog::DownloadDialog(const URL& url, const wxString& user, const wxString& password, wxWindow* parent,
                               const wxString& title, long timeoutSeconds)
    : DownloadDialogBase(parent, title)
{
    AddHeadline("Suche nach Updates ...", true, 0);
    m_gauge = AddGauge(kScale);
    FinishLayout();
    Start(url, user, password, timeoutSeconds);
}

DownloadDialog::~DownloadDialog() = default;

void DownloadDialog::Start(const URL& url, const wxString& user, const wxString& password, long timeoutSeconds)
{
    m_transfer.reset(CreateFileDownload(url, user, password));
    m_transfer->SetTimeout(timeoutSeconds);
    // An empty name means the temporary file could not be created. In that case the transfer is
    // never started.
    m_localFile = wxFileName::CreateTempFileName(GetTempFolder() + "lvu");
    if (m_localFile.empty() ||
        !m_transfer->StartDownload(m_localFile, this, DownloadFinishedEvent, DownloadProgressEvent, kScale))
        PostToSelf(DownloadFinishedEvent, 0);
}

void DownloadDialog::OnProgress(wxCommandEvent& event)
{
    m_gauge->SetValue(event.GetInt());
}

void DownloadDialog::OnFinished(wxCommandEvent& event)
{
    m_transfer->Stop();
    // A nonzero integer means success, and the file is kept for the caller.
    if (event.GetInt() != 0) {
        EndWith(wxID_OK);
        return;
    }
    // On failure the partial file is removed and the name cleared, so GetDownloadedFile then
    // returns an empty text.
    if (!m_localFile.empty())
        wxRemoveFile(m_localFile);
    m_localFile.clear();
    EndWith(wxID_CANCEL);
}

wxString DownloadWithDialog(const URL& url)
{
    const wxString title = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
    DownloadDialog dialog(url, wxString(), wxString(), nullptr, title);
    // After a failure the stored name is empty, so both branches return an empty text in that
    // case.
    return dialog.ShowModal() == wxID_OK ? dialog.GetDownloadedFile() : wxString();
}
