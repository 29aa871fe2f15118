/*
 * Walks the object list one posted event at a time. Each Next event either counts an object as
 * done or starts fetching its preview, and the finish event counts it whether or not the download
 * worked. The gauge shows how many objects have been tried out of the list's count, and the dialog
 * ends with OK after the last one. A failed download leaves no file behind, so that preview is
 * fetched again on a later run.
 */
#include "dialogs/PreviewDownloadDialog.h"

#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplatePackage.h"
#include "dialogs/DownloadDialog.h"
#include "foundation/FileDownload.h"
#include "foundation/URL.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

wxDEFINE_EVENT(PreviewDownloadNextEvent, wxCommandEvent);
wxDEFINE_EVENT(PreviewDownloadFinishedEvent, wxCommandEvent);

wxBEGIN_EVENT_TABLE(PreviewDownloadDialog, DownloadDialogBase)
    EVT_COMMAND(wxID_ANY, PreviewDownloadNextEvent, PreviewDownloadDialog::OnNext)
    EVT_COMMAND(wxID_ANY, PreviewDownloadFinishedEvent, PreviewDownloadDialog::OnFinished)
wxEND_EVENT_TABLE()

namespace {
// The scale handed to StartDownload; no progress event type is given, so the gauge moves per
// object instead of per byte.
const unsigned long kScale = 100;
}

PreviewDownloadDialog::PreviewDownloadDialog(TemplateManager& manager, const TemplateObjectList& objects,
                                             wxWindow* parent, const wxString& title)
    : DownloadDialogBase(parent, title), m_manager(manager), m_objects(objects)
{
    AddHeadline(wxString::FromUTF8("Es werden Vorschaubilder für die Designvorlagen\nheruntergeladen..."), false, 4);
    m_gauge = AddGauge(static_cast<int>(objects.GetCount()));
    FinishLayout();
    Centre(wxBOTH);
    // Posted so that the first object is handled only once the event loop runs.
    PostToSelf(PreviewDownloadNextEvent);
}

PreviewDownloadDialog::~PreviewDownloadDialog() = default;

void PreviewDownloadDialog::OnNext(wxCommandEvent&)
{
    if (m_index >= m_objects.GetCount()) {
        EndWith(wxID_OK);
        return;
    }
    m_current = m_objects.Item(m_index)->GetData();
    const TemplatePackage* package = m_current->GetPackage();
    // An object without a package gets no local path and is skipped below, so package is never
    // dereferenced null when the URL is built.
    const bool folderMade = package && !m_manager.PackageDirectory(*package).empty();
    m_localPath = folderMade ? m_manager.PreviewFilePath(*m_current) : wxString();
    // Nothing to fetch, already there, or a name that would lead outside the
    // templates folder: the object is done.
    if (m_current->GetPreviewImage().empty() || m_localPath.empty() || wxFileExists(m_localPath)) {
        Advance();
        return;
    }
    m_label->SetLabelText(m_current->GetDisplayName());
    URL url(package->GetBaseURL());
    url.SetPath(url.GetPath() + "/" + m_current->GetPreviewImage());
    m_transfer.reset(CreateFileDownload(url, wxString(), wxString()));
    // There is no cancel button: a server that stops answering must not hold the dialog.
    m_transfer->SetTimeout(DownloadDialog::kTimeoutSeconds);
    // A failed start posts a finish event with 0, so the same cleanup and Advance follow.
    if (!m_transfer->StartDownload(m_localPath, this, PreviewDownloadFinishedEvent, 0, kScale))
        PostToSelf(PreviewDownloadFinishedEvent, 0);
}

void PreviewDownloadDialog::OnFinished(wxCommandEvent& event)
{
    if (m_transfer)
        m_transfer->Stop();
    m_transfer.reset();
    // A failed download's partial file is removed, so that wxFileExists does not count it as
    // present next time.
    if (event.GetInt() == 0)
        wxRemoveFile(m_localPath);
    Advance();
}

void PreviewDownloadDialog::Advance()
{
    ++m_index;
    // The gauge value equals the number of objects tried, out of the range set from the list's
    // count.
    m_gauge->SetValue(static_cast<int>(m_index));
    PostToSelf(PreviewDownloadNextEvent);
}
