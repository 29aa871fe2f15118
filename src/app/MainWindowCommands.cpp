// The main window's commands: saving and the save reminder, ordering, the
// document commands, the work pages, help and imprint, unit paging and the
// edit commands it hands to the current view.
#include "app/MainWindow.h"

#include "app/ImprintDialog.h"
#include "app/PreviewDialog.h"
#include "app/panels/PageBrowser.h"
#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "controls/CustomNotebook.h"
#include "controls/ProgramEvents.h"
#include "controls/pickers/ImageSelectBox.h"
#include "editor/views/BookView.h"
#include "editor/views/EditorView.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

// Builds a menu event with the id and hands it straight to the document manager, so the manager's
// save, open, new or close runs before this returns; callers such as OnOpen and OnNew can check
// HasCurrentBook right after.
void MainWindow::RunDocumentCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    GetDocumentManager()->ProcessEvent(command);
}

void MainWindow::StartReminder()
{
    // One-shot, so it fires once per call, and starting again replaces a pending run: each save or
    // dismissal pushes the reminder to 600000 ms, ten minutes, from now.
    m_reminderTimer.Start(kReminderDelay, wxTIMER_ONE_SHOT);
}

bool MainWindow::HasCurrentBook() const
{
    return CurrentBook() != nullptr;
}

void MainWindow::PostStartRequest()
{
    // Queued rather than processed, so the request runs after the current handler returns. It
    // carries no file, so OnStartRequest goes straight to the start dialog.
    wxQueueEvent(this, new wxCommandEvent(StartRequestEvent));
}

void MainWindow::OnSaveReminderTimer(wxTimerEvent&)
{
    // With no document the timer is not restarted, so reminders stop until SetDocument starts them
    // again.
    if (!m_document)
        return;
    // An unmodified document gets no bar, only a fresh ten-minute wait.
    if (m_document->IsModified())
        ShowReminderBar(true);
    else
        StartReminder();
}

void MainWindow::OnSave(wxCommandEvent&)
{
    // The bar goes away and the timer restarts whether or not the save went through, because
    // RunDocumentCommand reports no result.
    ShowReminderBar(false);
    RunDocumentCommand(wxID_SAVE);
    StartReminder();
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    ShowReminderBar(false);
    RunDocumentCommand(wxID_SAVEAS);
    StartReminder();
}

void MainWindow::OnNotNow(wxCommandEvent&)
{
    ShowReminderBar(false);
    StartReminder();
}

void MainWindow::OnOrder(wxCommandEvent&)
{
    // The order runs only on a saved document; no book or a failed save ends the command with
    // nothing changed.
    if (!HasCurrentBook() || !m_document->Save())
        return;
    ShowReminderBar(false);
    if (UserPrefs* prefs = ApplicationShell::Get() ? ApplicationShell::Get()->GetUserPrefs() : nullptr)
        prefs->GetCartFiles().Add(m_document->GetFilename());
    // The order page is shown while the runner works, then the page that was selected before comes
    // back.
    const int shown = m_workNotebook->GetSelection();
    m_workNotebook->SetSelection(kOrderPage);
    m_orderRunner(this);
    m_workNotebook->SetSelection(shown);
    StartReminder();
}

void MainWindow::OnOpen(wxCommandEvent&)
{
    ShowReminderBar(false);
    // Open closes the current document; if no book is left afterwards, the start dialog offers
    // what to open. If a book is still current, nothing more happens.
    RunDocumentCommand(wxID_CLOSE);
    if (!HasCurrentBook())
        PostStartRequest();
}

void MainWindow::OnNew(wxCommandEvent&)
{
    ShowReminderBar(false);
    RunDocumentCommand(wxID_NEW);
    if (!HasCurrentBook())
        PostStartRequest();
}

void MainWindow::OnExit(wxCommandEvent&)
{
    Close();
}

void MainWindow::CheckViewItems(bool pageDesign)
{
    m_viewMenu->Check(ID_SHOW_PAGE_DESIGN, pageDesign);
    m_viewMenu->Check(ID_SHOW_OVERVIEW, !pageDesign);
}

void MainWindow::ShowWorkPage(int page)
{
    m_workNotebook->SetSelection(page);
    // Every page but the overview ticks page design, including the cover and order pages.
    CheckViewItems(page != kOverview);
}

void MainWindow::OnShowPageDesign(wxCommandEvent&)
{
    if (m_document)
        ShowWorkPage(kPageDesign);
}

void MainWindow::OnShowOverview(wxCommandEvent&)
{
    if (!m_document)
        return;
    ShowWorkPage(kOverview);
    UpdateCurrentView();
}

void MainWindow::OnHelp(wxCommandEvent&)
{
    // A book with a template package gets the built-in tutorial dialog; otherwise the tutorial
    // address from the resource registry opens in the browser.
    if (HasCurrentBook() && !m_document->GetBook()->GetRoot().GetPackage().empty()) {
        ImprintDialog dialog("help", false, m_style, this, ResourceRegistry::GetString("tutorial"));
        dialog.ShowModal();
        return;
    }
    if (!wxLaunchDefaultBrowser(ResourceRegistry::GetString("url-tutorial")))
        wxMessageBox("Browser konnte nicht gestartet werden.", AppName(), wxOK | wxICON_EXCLAMATION, this);
}

void MainWindow::OnImprint(wxCommandEvent&)
{
    ImprintDialog dialog("imprint", true, m_style, this, "Impressum");
    dialog.ShowModal();
}

PageBrowser* MainWindow::DesignerIfCurrent() const
{
    // Unit paging only acts while the page designer's view is the current one, not on the cover or
    // overview.
    BookView* designer = GetPageDesignerView();
    return designer && designer == m_currentView ? m_pageDesigner : nullptr;
}

// step -1 and 1 move by one unit; 0 goes to the first, 2 to the last.
void MainWindow::MoveUnit(int step)
{
    PageBrowser* navigation = DesignerIfCurrent();
    if (!navigation)
        return;
    const size_t unit = navigation->GetCurrentUnit();
    const size_t count = navigation->GetUnitCount();
    // At unit 0, step -1 does nothing. Step 2 with 5 units goes to unit 4, and with no units does
    // nothing.
    if (step == -1 && unit > 0)
        navigation->SetCurrentUnit(unit - 1);
    else if (step == 1)
        navigation->SetCurrentUnit(unit + 1);
    else if (step == 0)
        navigation->SetCurrentUnit(0);
    else if (step == 2 && count > 0)
        navigation->SetCurrentUnit(count - 1);
    // The new unit can have another range mask, so the pickers are filtered again.
    UpdatePickerFilters();
}

void MainWindow::OnPreviousUnit(wxCommandEvent&)
{
    MoveUnit(-1);
}

void MainWindow::OnNextUnit(wxCommandEvent&)
{
    MoveUnit(1);
}

void MainWindow::OnFirstUnit(wxCommandEvent&)
{
    MoveUnit(0);
}

void MainWindow::OnLastUnit(wxCommandEvent&)
{
    MoveUnit(2);
}

void MainWindow::SendEditorOperation(int operation)
{
    if (!m_currentView)
        return;
    wxCommandEvent command(EditorCommandEvent);
    command.SetInt(operation);
    // Processed at once by the current view, which then does the operation named by the int.
    m_currentView->ProcessEvent(command);
}

void MainWindow::OnSelectAll(wxCommandEvent&)
{
    SendEditorOperation(kSelectAll);
}

void MainWindow::OnCut(wxCommandEvent&)
{
    SendEditorOperation(kCut);
}

void MainWindow::OnCopy(wxCommandEvent&)
{
    SendEditorOperation(kCopy);
}

void MainWindow::OnPaste(wxCommandEvent&)
{
    SendEditorOperation(kPaste);
}

void MainWindow::OnPageChanging(wxBookCtrlEvent&)
{
    // Paired with the end in OnPageChanged, which only ends a busy cursor if one is on.
    wxBeginBusyCursor();
}

void MainWindow::OnPageChanged(wxBookCtrlEvent&)
{
    UpdateCurrentView();
    UpdatePickerFilters();
    m_workNotebook->Refresh();
    if (wxIsBusy())
        wxEndBusyCursor();
}

void MainWindow::OnPageNavigation(wxCommandEvent& event)
{
    // The event's int is the page index the designer moves to.
    m_pageDesigner->SetCurrentPage(static_cast<size_t>(event.GetInt()));
    UpdatePickerFilters();
}

void MainWindow::OnImageFolderChanged(wxCommandEvent& event)
{
    // The layout and template pickers browse folders too; only the
    // picture browsers' folders are the book's.
    const int index = event.GetId() - ID_IMAGES_FIRST;
    // The id tells which picker sent the event: ID_IMAGES_FIRST + 2 gives index 2, the book's
    // third folder slot; ids outside 0 to 2 are ignored.
    auto* picker = dynamic_cast<ImageSelectBox*>(event.GetEventObject());
    if (!HasCurrentBook() || !picker || index < 0 || index >= kImagePickerCount)
        return;
    m_document->GetBook()->SetFolder(static_cast<size_t>(index), picker->GetFolder());
}

// Not modal: the preview disables the main window until it closes.
void MainWindow::OnPreview(wxCommandEvent&)
{
    if (!HasCurrentBook())
        return;
    // Opens at the page designer's current unit; the dialog is parented to this frame.
    auto* preview = new PreviewDialog(*m_document, m_pageDesigner->GetCurrentUnit(), m_style, this, "Vorschau");
    preview->Show();
    preview->Maximize();
}
