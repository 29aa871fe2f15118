// The main window and the current document: the start requests that run
// until a document is open, and what happens when a document becomes
// current, changes its pictures or is closed.
#include "app/MainWindow.h"

#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomNotebook.h"
#include "controls/CustomPanel.h"
#include "controls/pickers/BackgroundSelectBox.h"
#include "controls/pickers/GroupedLayoutSelectBox.h"
#include "controls/pickers/ImageSelectBox.h"
#include "controls/pickers/TemplateObjectSelectBox.h"
#include "dialogs/MainDialog.h"
#include "editor/views/BookView.h"
#include "render/ImageCache.h"
#include "wizard/EntryDialog.h"
#include "workmodes/WorkMode.h"

#include <wx/menu.h>
#include <wx/stattext.h>

#include <memory>

void MainWindow::OnStartRequest(wxCommandEvent& event)
{
    // The client data, if any, is a heap string that this handler now owns; clearing it leaves the
    // event with no pointer to the freed string.
    std::unique_ptr<wxString> file(static_cast<wxString*>(event.GetClientData()));
    event.SetClientData(nullptr);
    // A file from the desktop while the start dialog is open goes to it.
    if (m_shownStartPage) {
        if (file)
            m_shownStartPage->SelectRecentFile(*file);
        return;
    }
    wxString path = file ? *file : wxString();
    // Tries the given file first, then runs the start dialog again and again until a book is
    // current or the window is closed. For example, a dropped file no template takes leads
    // straight to the start dialog.
    for (;;) {
        if (!path.empty()) {
            OpenSilently(path);
            path.clear();
        } else if (!RunStartDialog()) {
            return;
        }
        if (HasCurrentBook()) {
            ShowWorkPage(kPageDesign);
            UpdateCurrentView();
            return;
        }
    }
}

// A file no template takes is passed over without a word: the toolkit would
// report it on its own, beside the start page that follows.
void MainWindow::OpenSilently(const wxString& path)
{
    // Without a matching template nothing is opened, and the caller sees no current book.
    if (GetDocumentManager()->FindTemplateForPath(path))
        GetDocumentManager()->CreateDocument(path, wxDOC_SILENT);
}

bool MainWindow::RunStartDialog()
{
    auto* dialog = new MainDialog(false, m_style, this, AppName());
    EntryDialog* page = m_startPageMaker(m_style, dialog);
    int code = 0;
    wxString selected;
    if (page) {
        dialog->AddPage(page);
        // Set only while the dialog is modal, so a start request arriving meanwhile passes its
        // file to this page.
        m_shownStartPage = page;
        code = dialog->ShowModal();
        selected = page->GetSelectedFile();
    }
    m_shownStartPage = nullptr;
    dialog->Destroy();

    // Codes from kNewProduct up pick a work mode by offset: kNewProduct + 1 makes work mode 1
    // current before the new document is made.
    if (code >= EntryDialog::kNewProduct && code <= EntryDialog::kLastNewProduct) {
        if (ApplicationShell* shell = ApplicationShell::Get())
            shell->SetCurrentWorkMode(shell->GetWorkMode(code - EntryDialog::kNewProduct));
        RunDocumentCommand(wxID_NEW);
    } else if (code == EntryDialog::kOpenOther) {
        RunDocumentCommand(wxID_OPEN);
    } else if (code == EntryDialog::kShoppingCart) {
        m_orderRunner(this);
    } else if (code == EntryDialog::kOpenSelected) {
        OpenSilently(selected);
    } else {
        Close();
        return false;
    }
    return true;
}

WorkMode* MainWindow::WorkModeOf(const Book& book) const
{
    ApplicationShell* shell = ApplicationShell::Get();
    // The book's product type is used as the work mode's index.
    return shell ? shell->GetWorkMode(static_cast<int>(book.GetRoot().GetPageLayout().GetProductType())) : nullptr;
}

void MainWindow::SetDocument(BookDocument* document)
{
    Book* book = document ? document->GetBook() : nullptr;
    // A document without a book is ignored and the previous document stays current.
    if (!book)
        return;
    m_document = document;
    if (m_layoutPicker)
        m_layoutPicker->SetBook(book);
    if (m_backgroundPicker) {
        m_backgroundPicker->SetBook(book);
        // Relies on the template object picker existing whenever the background picker does.
        m_templateObjectPicker->SetBook(book);
    }
    const wxString package = book->GetRoot().GetPackage();
    // An empty package leaves the last remembered one in place.
    if (!package.empty()) {
        m_templatePackage = package;
        ShowTemplatePackage();
    }
    WorkMode* workMode = WorkModeOf(*book);
    // The work mode must be current on the shell before ShowFirstPage, which reads the shell's
    // current work mode for the document line.
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->SetCurrentWorkMode(workMode);
    ReplacePageDesigner(workMode ? workMode->CreateEditView(*document) : nullptr);
    ReplaceOverview(workMode ? workMode->CreateOverviewView(*document) : nullptr);
    ShowFirstPage(document);

    ShowWorkPage(kPageDesign);
    // The overview is offered only when there is no work mode or its navigator layout is 0.
    const bool overviewOffered = !workMode || workMode->GetNavigatorLayout(*book) == 0;
    m_viewMenu->Enable(ID_SHOW_PAGE_DESIGN, true);
    m_viewMenu->Enable(ID_SHOW_OVERVIEW, overviewOffered);
    UpdateCurrentView();
    UpdatePickerFilters();
    UpdateTitle();
    ShowFolders(*book);
    StartReminder();
    Refresh();
}

void MainWindow::ShowTemplatePackage()
{
    if (!m_backgroundsNotebook || m_templatePackage.empty())
        return;
    // Switches the backgrounds notebook to its page at index 1 and points the template object
    // picker at the package.
    m_backgroundsNotebook->SetSelection(1);
    m_templateObjectPicker->SetFolder(m_templatePackage);
}

Book* MainWindow::CurrentBook() const
{
    return m_document ? m_document->GetBook() : nullptr;
}

void MainWindow::ShowFolders(const Book& book)
{
    for (int i = 0; i < kImagePickerCount; ++i) {
        const wxString folder = book.GetFolder(static_cast<size_t>(i));
        // An empty folder keeps what the picker showed before. Stored folders reach pickers built
        // later.
        if (folder.empty())
            continue;
        m_imageFolders[i] = folder;
        if (m_imagePickers[i])
            m_imagePickers[i]->SetFolder(folder);
    }
    MarkUsedImages(&book.GetImageNames());
}

void MainWindow::MarkUsedImages(const wxArrayString* paths)
{
    // Kept so pickers built later get the same list; the pointer refers into the book's names and
    // is cleared on close.
    m_usedImages = paths;
    for (ImageSelectBox* picker : m_imagePickers) {
        if (picker)
            picker->SetUsedImages(paths);
    }
}

namespace {
// The view no longer posts its changes to a canvas that goes away.
void Unhost(BookView* view)
{
    if (view)
        view->SetHost(nullptr);
}
}

void MainWindow::ReplacePageDesigner(BookView* view)
{
    // The old view is unhosted before its canvas is destroyed, then the new canvas takes the view,
    // which may be null.
    Unhost(m_pageDesigner->GetView());
    m_pageDesignerPage->GetSizer()->Detach(m_pageDesigner);
    m_pageDesigner->Destroy();
    m_pageDesigner = MakePageDesigner(m_pageDesignerPage);
    m_pageDesigner->SetView(view);
    m_pageDesignerPage->Layout();
}

void MainWindow::ReplaceOverview(BookView* view)
{
    Unhost(m_overviewCanvas->GetView());
    m_overviewPage->GetSizer()->Detach(m_overviewCanvas);
    m_overviewCanvas->Destroy();
    m_overviewCanvas = MakeOverviewCanvas(m_overviewPage);
    m_overviewCanvas->SetView(view);
    m_overviewPage->Layout();
}

void MainWindow::ShowFirstPage(BookDocument* document)
{
    m_pageDesigner->SetCurrentPage(0);
    UpdatePickerFilters();
    ApplicationShell* shell = ApplicationShell::Get();
    WorkMode* workMode = shell ? shell->GetCurrentWorkMode() : nullptr;
    // Without a work mode, document or book, the document line keeps its text.
    if (workMode && document && document->GetBook())
        SetDocumentLine(workMode->GetDescription(*document->GetBook()));
}

void MainWindow::SetDocumentLine(const wxString& text)
{
    m_documentLine->SetLabelText(text);
    Layout();
}

wxString MainWindow::NoDocumentText()
{
    return wxString::FromUTF8("Keine Datei geöffnet");
}

void MainWindow::UpdateTitle()
{
    SetTitle(m_document ? m_document->GetUserReadableName() + " - " + AppName() : AppName());
}

void MainWindow::SetUsedImages(BookDocument* document)
{
    const Book* book = document ? document->GetBook() : nullptr;
    MarkUsedImages(book ? &book->GetImageNames() : nullptr);
}

void MainWindow::OnDocumentClosed(BookDocument* document)
{
    // Only the current document's closing resets the document state. Every closing frees large
    // images and empties the canvases.
    if (document == m_document) {
        m_currentView = nullptr;
        m_document = nullptr;
        SetUsedImages(nullptr);
        if (m_layoutPicker)
            m_layoutPicker->SetBook(nullptr);
        if (m_backgroundPicker) {
            m_backgroundPicker->SetBook(nullptr);
            m_templateObjectPicker->SetBook(nullptr);
        }
        UpdateTitle();
        SetDocumentLine(NoDocumentText());
    }
    ReleaseLargeImages();
    ClearViews();
    ShowWorkPage(kPageDesign);
    UpdateCurrentView();
}

// The views belong to the closed document, which deletes them.
void MainWindow::ClearViews()
{
    Unhost(m_pageDesigner->GetView());
    Unhost(m_overviewCanvas->GetView());
    m_pageDesigner->SetView(nullptr);
    m_overviewCanvas->SetView(nullptr);
    m_overviewCanvas->Refresh();
    if (m_coverDesigner)
        m_coverDesigner->SetView(nullptr);
}

void MainWindow::EditPage(size_t pageNumber)
{
    // The user's page number is turned into an index by the designer's view; without a view only
    // the work page changes.
    if (BookView* designer = GetPageDesignerView())
        m_pageDesigner->SetCurrentPage(designer->PageNumberToIndex(pageNumber));
    ShowWorkPage(kPageDesign);
    UpdateCurrentView();
    UpdatePickerFilters();
}

BookView* MainWindow::GetPageDesignerView() const
{
    return m_pageDesigner->GetView();
}

BookView* MainWindow::GetOverviewView() const
{
    return m_overviewCanvas->GetView();
}

void MainWindow::UpdateCurrentView()
{
    // The order page leaves the previous view current. GetCoverDesigner builds the cover page if
    // it is not built yet.
    switch (m_workNotebook->GetSelection()) {
    case kPageDesign:
        m_currentView = GetPageDesignerView();
        break;
    case kCoverDesign:
        m_currentView = GetCoverDesigner()->GetView();
        break;
    case kOverview:
        m_currentView = GetOverviewView();
        break;
    default:
        break;
    }
}

void MainWindow::UpdatePickerFilters()
{
    // Without a current view the filters keep their last mask; a mask is set only when it differs.
    if (!m_currentView)
        return;
    const int mask = m_currentView->GetRangeMask();
    if (m_layoutPicker && m_layoutPicker->GetRangeFilter() != mask)
        m_layoutPicker->SetRangeFilter(mask);
    if (m_backgroundPicker && m_backgroundPicker->GetRangeFilter() != mask)
        m_backgroundPicker->SetRangeFilter(mask);
}
