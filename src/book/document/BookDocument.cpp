/*
 * Connects the book to the toolkit's document/view framework. Creating, opening, saving and
 * closing all run through TakeBook and ReleaseContents, which first clear the undo history and the
 * copy list and then hand the old book back. m_unsaved is kept apart from the framework's modified
 * flag. Modify(true) sets it, and only a successful save or a release clears it. ReleaseContents
 * uses it to choose how the book is released. Page-count changes empty the undo history whenever
 * they may have destroyed boxes that its commands point at.
 */
#include "book/document/BookDocument.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/PageCountChoice.h"
#include "book/containers/Spine.h"
#include "book/document/BookCommandProcessor.h"
#include "book/document/CheckBookFiles.h"
#include "book/document/PictureHolder.h"
#include "book/persistence/BookFiles.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(BookDocument, wxDocument);

BookDocument::~BookDocument()
{
    // The commands hold boxes of the book: they go before it.
    delete GetCommandProcessor();
    // Without this, ReleaseContents and the base destructor would both reach the processor just
    // deleted.
    SetCommandProcessor(nullptr);
    ReleaseContents();
}

void BookDocument::SetBook(Book* book)
{
    TakeBook(book);
}

// The old book's history and copy list go before m_book is replaced. CollectImages then builds the
// new book's picture list.
void BookDocument::TakeBook(Book* book)
{
    ReleaseContents();
    m_book = book;
    if (m_book)
        m_book->CollectImages();
}

void BookDocument::BecomeCurrent()
{
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->SetDocument(this);
    UpdateAllViews();
}

void BookDocument::ShowBookError(const wxString& caption) const
{
    wxMessageBox(GetLastBookError(), caption, wxOK | wxICON_EXCLAMATION, GetDocumentWindow());
}

Book* BookDocument::LoadBookOrTell(const wxString& path)
{
    Book* book = LoadBook(path);
    if (!book)
        ShowBookError(path);
    return book;
}

bool BookDocument::OnCreate(const wxString& path, long flags)
{
    // Only a new-document request carries a template path; an open request clears it.
    m_templatePath = (flags & wxDOC_NEW) ? path : wxString();
    return wxDocument::OnCreate(path, flags);
}

bool BookDocument::OnNewDocument()
{
    if (!wxDocument::OnNewDocument())
        return false;
    // A template path wins over the wizard. Without either, or when loading fails, the book stays
    // null and creation fails.
    Book* book = nullptr;
    if (!m_templatePath.empty())
        book = LoadBookOrTell(m_templatePath);
    else if (ApplicationShell* shell = ApplicationShell::Get())
        book = shell->CreateNewProductDocument();
    if (!book)
        return false;
    TakeBook(book);
    // A new product is not saved yet.
    Modify(true);
    BecomeCurrent();
    return true;
}

bool BookDocument::DoOpenDocument(const wxString& path)
{
    Book* book = LoadBookOrTell(path);
    if (!book)
        return false;
    // The base OnOpenDocument calls this; the title is the file name without its folder.
    SetTitle(wxFileName(path).GetFullName());
    TakeBook(book);
    return true;
}

bool BookDocument::OnOpenDocument(const wxString& path)
{
    if (!wxDocument::OnOpenDocument(path))
        return false;
    // A repair (moved pictures re-pointed, changed pictures refreshed) only exists in memory, so
    // the document is marked modified to get it saved.
    if (m_book && CheckBookFiles(*m_book, GetDocumentWindow(), true) == kBookFilesRepaired)
        Modify(true);
    BecomeCurrent();
    return true;
}

bool BookDocument::DoSaveDocument(const wxString& path)
{
    if (!m_book)
        return false;
    // The check has told the user what is missing.
    if (CheckBookFiles(*m_book, GetDocumentWindow(), true) == kBookFilesMissing)
        return false;
    // Pictures that only the undo history still uses are kept with the save, so an undo after
    // saving can still find them.
    m_book->GetStoredPictures().SetHeld(GetHistoryPictures());
    if (!SaveBook(m_book, path)) {
        ShowBookError(path);
        return false;
    }
    // The base's Modify(false) after a save leaves m_unsaved alone, so it is cleared here.
    m_unsaved = false;
    return true;
}

void BookDocument::OnChangeFilename(bool notifyViews)
{
    wxDocument::OnChangeFilename(notifyViews);
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->UpdateTitle();
}

bool BookDocument::OnSaveModified()
{
    // A repair found at closing turns an unmodified document into one the user is asked to save.
    // An already modified one is asked about anyway, so the check is skipped.
    if (m_book && !IsModified() && CheckBookFiles(*m_book, GetDocumentWindow(), true) == kBookFilesRepaired)
        Modify(true);
    return wxDocument::OnSaveModified();
}

void BookDocument::UpdateImageList()
{
    if (!m_book)
        return;
    m_book->CollectImages();
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->SetUsedImages(this);
}

void BookDocument::ReleaseContents()
{
    // The undo history speaks of the book that goes away.
    if (wxCommandProcessor* history = GetCommandProcessor())
        history->ClearCommands();
    m_copyList = ElementList();
    if (m_book) {
        m_book->GetStoredPictures().RemoveLeftOvers();
        // A book with changes its file lacks goes through ReleaseUnsavedBook; any other book goes
        // through ReleaseBook.
        if (m_unsaved)
            ReleaseUnsavedBook(m_book);
        else
            ReleaseBook(m_book);
    }
    // With the pointer reset, a second call, as from DeleteContents and then the destructor,
    // releases nothing.
    m_book = nullptr;
    m_unsaved = false;
}

StoredPictures::Files BookDocument::GetHistoryPictures() const
{
    StoredPictures::Files files;
    const wxCommandProcessor* history = GetCommandProcessor();
    if (!history)
        return files;
    // Only commands that are PictureHolders add files; other commands are skipped.
    for (const wxObject* command : history->GetCommands()) {
        if (const auto* holder = dynamic_cast<const PictureHolder*>(command))
            holder->AddPictureFiles(files);
    }
    return files;
}

void BookDocument::Modify(bool modified)
{
    // Modify(false) leaves m_unsaved set, so a book changed and then marked clean by the framework
    // still counts as differing from its file.
    if (modified)
        m_unsaved = true;
    wxDocument::Modify(modified);
}

bool BookDocument::CopyElements(const std::vector<Element*>& elements, const wxPoint& position)
{
    if (elements.empty())
        return false;
    m_copyList = ElementList();
    // Comparing neighbours is enough: if each shares its predecessor's owner, all share one. With
    // owners A, A, B the check fails at i = 2.
    for (size_t i = 1; i < elements.size(); ++i)
    {
        if (elements[i]->GetOwner() != elements[i - 1]->GetOwner())
        {
            wxMessageBox(wxString::FromUTF8("Sie können nur Elemente kopieren, die sich auf der selben Buchseite befinden."),
                         wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                         wxTheApp->GetTopWindow());
            return false;
        }
    }
    for (const Element* element : elements)
        m_copyList.Append(element->Clone(nullptr));
    m_copyPosition = position;
    return true;
}

bool BookDocument::DeleteContents()
{
    ReleaseContents();
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->OnDocumentClosed(this);
    return true;
}

void BookDocument::ChangePageCount()
{
    // The page-number option is applied even when the page count then stays the same or removal is
    // refused. Modify, the jump to the first page and the redraw follow only when pages went or
    // came.
    ApplicationShell* shell = ApplicationShell::Get();
    if (!m_book || !shell)
        return;
    const PriceModel* prices = shell->EnsureCurrentPrices();
    if (!prices)
        return;
    PageCountChoice choice;
    if (!shell->ChoosePageCount(*m_book, *prices, wxString::FromUTF8("Seitenzahl ändern"), choice))
        return;
    ApplyPageNumbers(choice.printPageNumbers);
    if (!ApplyPageCount(choice.pageCount))
        return;
    Modify(true);
    shell->ShowFirstPage(this);
    UpdateAllViews();
}

void BookDocument::ApplyPageNumbers(bool printPageNumbers)
{
    BookRoot& root = m_book->GetRoot();
    if (root.HasPageNumbers() == printPageNumbers)
        return;
    root.SetPageNumbers(printPageNumbers);
    Modify(true);
    UpdateAllViews();
}

namespace {
// Null when the book has no spine.
const SpineVariant* SpineVariantOf(const BookRoot& root)
{
    const Spine* spine = root.GetSpine();
    return spine ? spine->GetVariant() : nullptr;
}
}

bool BookDocument::ApplyPageCount(unsigned pageCount)
{
    BookRoot& root = m_book->GetRoot();
    const unsigned current = root.GetPageCount();
    // 0 is the dialog's answer when the price list offers the book no page
    // count at all: that is no wish to delete every page.
    if (pageCount == 0 || pageCount == current)
        return false;
    if (pageCount < current) {
        // The first removed page is the one after the new count: going from 24 to 20 asks about
        // pages 21 to 24 and removes 4.
        if (!ConfirmPageRemoval(pageCount + 1, current))
            return false;
        // The commands go while everything they point at is still there.
        ForgetHistory();
        root.RemovePages(current - pageCount);
        return true;
    }
    // A new page count may call for another spine width, which lays the
    // spine's boxes out anew and deletes those left without a frame.
    const SpineVariant* spine = SpineVariantOf(root);
    m_book->AppendPages(pageCount - current);
    // Comparing the variant pointers from before and after appending shows whether the spine was
    // laid out anew.
    if (SpineVariantOf(root) != spine)
        ForgetHistory();
    return true;
}

bool BookDocument::ConfirmPageRemoval(unsigned first, unsigned last) const
{
    const wxString question =
        wxString::Format(wxString::FromUTF8("Wenn Sie fortfahren, werden die Seiten %u bis %u gelöscht. Sind Sie sicher?"),
                         first, last);
    const ApplicationShell* shell = ApplicationShell::Get();
    // Only a yes answer counts, so closing the box keeps the pages.
    return wxMessageBox(question, shell ? shell->GetDisplayName() : wxString(), wxYES_NO | wxICON_QUESTION,
                        wxTheApp->GetTopWindow()) == wxYES;
}

void BookDocument::ForgetHistory()
{
    wxCommandProcessor* history = GetCommandProcessor();
    if (!history)
        return;
    history->ClearCommands();
    // Updates the undo and redo menu texts now that the history is empty.
    history->SetMenuStrings();
}

wxCommandProcessor* BookDocument::OnCreateCommandProcessor()
{
    // Each document gets its own history, which points back to it.
    return new BookCommandProcessor(this);
}
