/*
 * Downloads a package as a chain of events the dialog posts to itself. Each Next event takes the
 * next file and counts it at once if it is already intact; otherwise it starts a transfer, whose
 * progress and finish events come back here. A verified file adds its size and index and posts the
 * next Next event, while a failed or corrupt file is deleted and ends the dialog. The gauge counts
 * bytes over the whole package, divided by m_bytesPerStep so that it fits an int. Cancel sets a
 * flag checked before each file and cancels a running transfer.
 */
#include "dialogs/MultiDownloadDialog.h"

#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplatePackage.h"
#include "foundation/FileDownload.h"
#include "foundation/HashStream.h"
#include "foundation/Numbers.h"
#include "foundation/URL.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <climits>

wxDEFINE_EVENT(MultiDownloadNextEvent, wxCommandEvent);
wxDEFINE_EVENT(MultiDownloadProgressEvent, wxCommandEvent);
wxDEFINE_EVENT(MultiDownloadFinishedEvent, wxCommandEvent);

namespace {
// The cancel button's id, which the event table routes to OnCancel.
const int kCancelId = 6000;
// Progress events report the current file's share in thousandths: StartDownload is given this
// scale, and OnProgress divides by it.
const unsigned long kScale = 1000;

const char* const kBrokenMessage = "Die Vorlage wurde nicht korrekt heruntergeladen.\n"
                                   "Möglicherweise liegt dies an Ihrem Virenscanner oder Firewall-Programm.";
const char* const kFailedMessage = "Die Vorlage konnte nicht heruntergeladen werden.\n"
                                   "Möglicherweise liegt dies an Ihrem Virenscanner oder Firewall-Programm.";
}

wxBEGIN_EVENT_TABLE(MultiDownloadDialog, DownloadDialogBase)
    EVT_BUTTON(kCancelId, MultiDownloadDialog::OnCancel)
    EVT_COMMAND(wxID_ANY, MultiDownloadNextEvent, MultiDownloadDialog::OnNext)
    EVT_COMMAND(wxID_ANY, MultiDownloadProgressEvent, MultiDownloadDialog::OnProgress)
    EVT_COMMAND(wxID_ANY, MultiDownloadFinishedEvent, MultiDownloadDialog::OnFinished)
wxEND_EVENT_TABLE()

MultiDownloadDialog::MultiDownloadDialog(TemplateManager& manager, TemplatePackage& package, wxWindow* parent,
                                         const wxString& title)
    : DownloadDialogBase(parent, title), m_manager(manager), m_package(package), m_objects(package.AllObjects()), m_totalSize(package.TotalSize())
{
    // Example: a total of 5,000,000,000 bytes gives 5e9 / 2147483647 + 1 = 3 bytes per step and a
    // gauge range of 1,666,666,666; any total below INT_MAX gives 1, so each step is one byte.
    m_bytesPerStep = m_totalSize / INT_MAX + 1;
    AddHeadline("Datei wird heruntergeladen:", false, 4);
    m_gauge = AddGauge(static_cast<int>(m_totalSize / m_bytesPerStep));
    m_column->AddSpacer(8);
    m_cancel = new wxButton(this, kCancelId, "Abbrechen", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "button");
    m_column->Add(m_cancel, 0, wxALIGN_CENTER_HORIZONTAL);
    FinishLayout();
    Centre(wxBOTH);
    // Posted, not called: the first file is handled only once an event loop processes the event,
    // after construction has finished.
    PostToSelf(MultiDownloadNextEvent);
}

MultiDownloadDialog::~MultiDownloadDialog() = default;

void MultiDownloadDialog::ShowWarning(const wxString& text)
{
    wxMessageBox(text, wxTheApp->GetAppDisplayName(), wxOK | wxICON_WARNING, this);
}

void MultiDownloadDialog::OnCancel(wxCommandEvent&)
{
    // Disabled so that a second click cannot repeat the cancel.
    m_cancel->Disable();
    m_cancelled = true;
    // Between files there is no transfer, and the flag alone stops the chain in OnNext.
    if (m_transfer)
        m_transfer->Cancel();
}

void MultiDownloadDialog::OnNext(wxCommandEvent&)
{
    // A cancel between two files stops before the next one.
    if (m_cancelled) {
        Fail(wxString::FromUTF8(kFailedMessage));
        return;
    }
    // Past the last file, every object has been found or made intact, so the dialog ends with OK.
    if (m_index >= m_objects->GetCount()) {
        EndWith(wxID_OK);
        return;
    }
    m_current = m_objects->Item(m_index)->GetData();
    // An empty package directory leaves m_localPath empty, which the next check treats as a
    // failure.
    const bool folderMade = !m_manager.PackageDirectory(m_package).empty();
    m_localPath = folderMade ? m_manager.ObjectFilePath(*m_current) : wxString();
    if (m_localPath.empty()) {
        // A name from the index that would lead outside the templates folder.
        Fail(wxString::FromUTF8(kFailedMessage));
        return;
    }
    // A file already present with the right size and digest is counted without downloading it.
    if (IsIntact()) {
        Advance();
        return;
    }
    StartTransfer();
}

void MultiDownloadDialog::StartTransfer()
{
    URL url(m_package.GetBaseURL());
    // The file's URL is the package's base URL with "/" and the object's name appended to its
    // path.
    url.SetPath(url.GetPath() + "/" + m_current->GetName());
    m_transfer.reset(CreateFileDownload(url, wxString(), wxString()));
    // If the transfer cannot start, a finish event with 0 is posted, so OnFinished treats it as a
    // failure and removes any partial file.
    if (!m_transfer->StartDownload(m_localPath, this, MultiDownloadFinishedEvent, MultiDownloadProgressEvent,
                                   kScale))
        PostToSelf(MultiDownloadFinishedEvent, 0);
}

void MultiDownloadDialog::OnProgress(wxCommandEvent& event)
{
    // Progress that arrives while no file is current is ignored.
    if (!m_current)
        return;
    // The event's thousandths of the current file become bytes and are added to the finished
    // files' bytes. Example: 500 of a 2,000,000-byte file after 3,000,000 bytes done sets the
    // gauge for 4,000,000.
    SetGauge(m_bytesDone + MulDivRound(event.GetInt(), static_cast<double>(m_current->GetSize()), kScale));
    m_label->SetLabelText(m_current->GetDisplayName());
}

void MultiDownloadDialog::OnFinished(wxCommandEvent& event)
{
    // The transfer is stopped and released whatever the outcome, before the result is judged.
    if (m_transfer)
        m_transfer->Stop();
    m_transfer.reset();
    // 0 marks a failed download; its partial file is removed so that the next attempt starts
    // afresh.
    if (event.GetInt() == 0) {
        wxRemoveFile(m_localPath);
        Fail(wxString::FromUTF8(kFailedMessage));
    } else if (!IsIntact()) {
        wxRemoveFile(m_localPath);
        Fail(wxString::FromUTF8(kBrokenMessage));
    } else {
        Advance();
    }
}

void MultiDownloadDialog::Advance()
{
    // m_bytesDone sums whole file sizes, and OnProgress adds its partial share to this base.
    m_bytesDone += m_current->GetSize();
    ++m_index;
    // Posting instead of calling OnNext lets the event loop run between files, so a Cancel click
    // can be handled there.
    PostToSelf(MultiDownloadNextEvent);
}

void MultiDownloadDialog::Fail(const wxString& message)
{
    ShowWarning(message);
    // Every failure shows its warning first and then ends with wxID_CANCEL.
    EndWith(wxID_CANCEL);
}

bool MultiDownloadDialog::IsIntact() const
{
    // A missing file fails before any digest is computed.
    return wxFileExists(m_localPath) &&
           CheckFileDigest(m_localPath, static_cast<size_t>(m_current->GetSize()), m_current->GetHash());
}

void MultiDownloadDialog::SetGauge(std::uint64_t bytes)
{
    // Clamped to the total, so an overshooting progress value never goes past the gauge's range.
    m_gauge->SetValue(static_cast<int>(std::min(bytes, m_totalSize) / m_bytesPerStep));
}
