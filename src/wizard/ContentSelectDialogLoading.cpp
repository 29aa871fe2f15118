// The automatic-fill page's picture list: loading a folder on the preload
// thread, the resolution check, removing and sorting.
#include "wizard/ContentSelectDialog.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"
#include "controls/pickers/ImageListBox.h"
#include "platform/PlatformFactories.h"
#include "render/ImageProxy.h"
#include "render/RotatedImageProxy.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/PreloadThread.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace {
// The GUI thread updates the progress every half second, and looks this
// often whether the thread ended meanwhile, so that a short run does not
// wait for a whole half second.
constexpr long kUpdateMs = 500;
constexpr unsigned long kLookMs = 5;

// The picture files directly in the folder, hidden ones left out, in the
// order the file system lists them.
wxArrayString PictureFilesIn(const wxString& folder)
{
    wxArrayString paths;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return paths;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES); more; more = dir.GetNext(&name))
        if (IsImageFile(name))
            paths.Add(wxFileName(folder, name).GetFullPath());
    return paths;
}

void WaitWhileRunning(wxThread& thread, long milliseconds)
{
    const wxStopWatch watch;
    while (thread.IsRunning() && watch.Time() < milliseconds)
        wxMilliSleep(kLookMs);
}

void HandleEvents()
{
    if (!wxTheApp)
        return;
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
}
} // namespace

void ContentSelectDialog::OnAddImages(wxCommandEvent&)
{
    wxDirDialog chooser(this, wxString::FromUTF8("Bitte wählen Sie das Verzeichnis aus"), m_lastFolder,
                        wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK)
        return;
    AddImagesFrom(chooser.GetPath());
}

void ContentSelectDialog::AddImagesFrom(const wxString& folder)
{
    m_lastFolder = folder;
    const wxArrayString paths = PictureFilesIn(folder);
    m_processed = 0;
    m_rejected = 0;
    {
        PreloadThread thread(paths, this);
        WaitForLoading(thread, paths.size());
    }
    m_pictures->Sort(1);
    if (m_rejected > 0)
        ShowWarning(wxString::Format(wxString::FromUTF8("%u Bilder hatten nicht die erforderliche Auflösung für die "
                                                        "Verwendung in einem Lorvanta und wurden nicht hinzugefügt."),
                                     static_cast<unsigned>(m_rejected)));
    UpdatePageCounts();
}

// Runs the thread behind an application-modal progress dialog without a
// cancel button; the thread's events are handled here, between the updates,
// until its finish event came. A thread that cannot be started runs here.
void ContentSelectDialog::WaitForLoading(PreloadThread& thread, size_t count)
{
    const int range = static_cast<int>(std::max<size_t>(count, 1));
    wxProgressDialog progress(Caption(), "Bilder werden geladen", range, nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    const bool started = thread.Run() == wxTHREAD_NO_ERROR;
    if (!started)
        thread.Execute();
    while (m_processed >= 0) {
        progress.Update(std::min(m_processed, range));
        HandleEvents();
        if (m_processed < 0)
            break;
        // Nothing more can come once the thread ended and its events were
        // handled; a lost finish event must not keep the page waiting.
        if (!started || !thread.IsRunning()) {
            HandleEvents();
            break;
        }
        WaitWhileRunning(thread, kUpdateMs);
    }
    progress.Update(range);
    if (started)
        thread.Wait();
    m_processed = -1;
}

// A picture counts once: one already in the list is dropped silently, one
// too small for the page is counted as rejected. A picture that cannot be
// read has no size and is rejected with them.
void ContentSelectDialog::OnImageLoaded(wxCommandEvent& event)
{
    auto* proxy = static_cast<ImageProxy*>(event.GetClientData());
    if (proxy) {
        const wxString path = proxy->GetFileName();
        const Book* book = m_request.GetDocument();
        if (m_pictures->FindItem(path) >= 0) {
            // Already listed.
        } else if (book && !HasResolutionFor(proxy->GetSize(), book->GetRoot().GetPageLayout().GetPageSize(),
                                             book->GetRoot().GetPageLayout().GetMaxScaling())) {
            ++m_rejected;
        } else {
            // The list shows the picture upright; the fill reads the file
            // proxy inside.
            proxy->IncRef();
            auto* shown = new RotatedImageProxy(proxy);
            m_pictures->AddImage(shown, wxFileName(path).GetFullName(), path, 0);
            shown->DecRef();
        }
        proxy->DecRef();
    }
    if (m_processed >= 0)
        ++m_processed;
}

void ContentSelectDialog::OnLoadingFinished(wxCommandEvent&)
{
    m_processed = -1;
}

void ContentSelectDialog::OnRemoveMarked(wxCommandEvent&)
{
    std::vector<int> marked;
    unsigned long cookie = 0;
    for (int index = m_pictures->GetFirstSelected(cookie); index != wxNOT_FOUND;
         index = m_pictures->GetNextSelected(cookie))
        marked.push_back(index);
    if (marked.empty())
        return;
    std::sort(marked.begin(), marked.end());
    for (auto index = marked.rbegin(); index != marked.rend(); ++index)
        m_pictures->RemoveItem(*index);
    m_pictures->DeselectAll();
    UpdatePageCounts();
}

void ContentSelectDialog::OnRemoveAll(wxCommandEvent&)
{
    m_pictures->DeselectAll();
    m_pictures->Clear();
    UpdatePageCounts();
}

void ContentSelectDialog::OnSort(wxCommandEvent& event)
{
    m_pictures->Sort(event.GetId() == ID_SORT_BY_NAME ? 1 : 2);
}
