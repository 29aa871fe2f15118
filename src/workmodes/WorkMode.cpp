/*
 * Holds the parts that every work mode shares: the fixed menu labels, the making of views from the
 * subclasses' recipes, navigators from the application shell, text helpers that read the book
 * through its root, the empty-page question asked before ordering, and cover recipes that several
 * kinds reuse. Each recipe is built from a PhysicalNavigation plus legends and selection, then
 * handed to ViewRecipe::Make, which uses it up.
 */
#include "workmodes/WorkMode.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "catalogue/LayoutKeywords.h"
#include "catalogue/PageLayout.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/legends/SinglePageNumberLegend.h"
#include "editor/navigation/PhysicalNavigation.h"

#include <wx/msgdlg.h>

wxIMPLEMENT_ABSTRACT_CLASS(WorkMode, wxObject);

wxString WorkMode::GetSaveAsLabel() const
{
    return wxS("Speichern unter...");
}

wxString WorkMode::GetOpenOtherLabel() const
{
    return wxS("Andere Datei öffnen...");
}

BookView* WorkMode::CreatePreviewView(BookDocument& document) const
{
    // Make uses the recipe up, and the temporary pointer then deletes it; unlike the overview's,
    // this recipe is taken as never null.
    return PlanPreviewView(document)->Make(document);
}

BookView* WorkMode::CreateEditView(BookDocument& document) const
{
    return PlanEditView(document)->Make(document);
}

BookView* WorkMode::CreateOverviewView(BookDocument& document) const
{
    ViewRecipe::Ptr recipe = PlanOverviewView(document);
    // A kind without an overview plans null, and that passes through as a null view.
    return recipe ? recipe->Make(document) : nullptr;
}

PageNavigator* WorkMode::CreateEditNavigator(wxWindow* parent) const
{
    ApplicationShell* shell = ApplicationShell::Get();
    // The limited navigator unless the subclass overrides HasUnlimitedNavigator; null when no
    // application shell exists.
    return shell ? shell->CreatePageNavigator(!HasUnlimitedNavigator(), parent) : nullptr;
}

// Preview page browsers page as the editing ones do.
PageNavigator* WorkMode::CreatePreviewNavigator(wxWindow* parent) const
{
    return CreateEditNavigator(parent);
}

bool WorkMode::HasVerticalCover(const Book& book)
{
    const CoverType type = book.GetRoot().GetCover().GetType();
    return type == CoverType::Vertical || type == CoverType::Duplex;
}

wxString WorkMode::LayoutName(const Book& book)
{
    return book.GetRoot().GetPageLayout().GetDisplayName();
}

wxString WorkMode::CoverName(const Book& book)
{
    return book.GetRoot().GetCover().GetDisplayName();
}

wxString WorkMode::Keyword(const Book& book)
{
    // Casts the product type to the kind number that ProductTypeName maps to a keyword, the same
    // mapping the work-mode registry uses.
    return ProductTypeName(static_cast<int>(book.GetRoot().GetPageLayout().GetProductType()));
}

unsigned WorkMode::PageCount(const Book& book)
{
    return book.GetRoot().GetProductPageCount();
}

wxString WorkMode::FormatLine(const Book& book)
{
    return wxString::Format(wxS("Format: %s\n"), LayoutName(book));
}

wxString WorkMode::CountText(unsigned count, const wxString& one, const wxString& many)
{
    // With a plural format such as "%u Seiten", a count of 3 gives "3 Seiten"; a count of 0 also
    // takes the plural.
    return count == 1 ? one : wxString::Format(many, count);
}

bool WorkMode::AskAboutEmptyPages(Book& book, wxWindow* page, const wxString& question, const wxString& coverName,
                                  int goOnAnswer)
{
    // A null list counts as an empty one, so nothing is asked and ordering goes on.
    const std::unique_ptr<wxArrayInt> empty = book.FindEmptyPages();
    if (!empty || empty->IsEmpty())
        return true;
    // Both pages of an empty cover give the number 0: the cover is named once.
    wxString list;
    // For empty pages {0, 0, 5, 7} and coverName "Umschlag", the first 0 sets this flag and the
    // second is skipped, which gives "Umschlag, 5, 7".
    bool coverNamed = false;
    for (const int number : *empty) {
        if (number == 0 && coverNamed)
            continue;
        coverNamed = coverNamed || number == 0;
        if (!list.empty())
            list += wxS(", ");
        list += number == 0 ? coverName : wxString::Format(wxS("%u"), static_cast<unsigned>(number));
    }
    wxString text = question;
    // Only the first "%s" is replaced; a question without one is shown as it stands.
    text.Replace(wxS("%s"), list, false);
    const ApplicationShell* shell = ApplicationShell::Get();
    const wxString caption = shell ? shell->GetDisplayName() : wxString();
    // wxMessageBox answers wxYES or wxNO, and comparing that with goOnAnswer lets a kind word its
    // question so that No means go on.
    return wxMessageBox(text, caption, wxYES_NO | wxICON_QUESTION, page) == goOnAnswer;
}

bool WorkMode::AskToOrderAllTheSame(Book& book, wxWindow* page)
{
    // This question has no "%s", so the list is built but never shown, and the empty cover name
    // never appears.
    return AskAboutEmptyPages(book, page, wxS("Es sind nicht alle Seiten gefüllt.\nMöchten Sie dennoch bestellen?"),
                              wxString(), wxYES);
}

ViewRecipe::Ptr WorkMode::SingleCoverPreview(Book& book, size_t page)
{
    auto* navigation = new PhysicalNavigation(book, true, false, false);
    // Set before the recipe takes the navigation over, so the legend strategy that AddLegend
    // builds on it starts at this page.
    navigation->SetCurrentPage(page);
    ViewRecipe::Ptr part = ViewRecipe::Readonly(navigation);
    // false selects the horizontal legend decorator.
    part->AddLegend<SingleCoverLegend>(false);
    return part;
}

ViewRecipe::Ptr WorkMode::CoverPagesPreview(Book& book)
{
    // Cover pages 0 and 1 in a composite that owns them; with a vertical or duplex cover they are
    // set side by side.
    return ViewRecipe::Composite(ViewRecipe::kMetaFacing, SingleCoverPreview(book, 0), SingleCoverPreview(book, 1),
                                 true, HasVerticalCover(book));
}

ViewRecipe::Ptr WorkMode::SingleCoverEdit(BookDocument& document, bool singlePage)
{
    ViewRecipe::Ptr part = ViewRecipe::Editing(ViewRecipe::kEditSingle,
                                               new PhysicalNavigation(BookOf(document), true, singlePage, false), document);
    part->AddLegend<SingleCoverLegend>(false);
    part->AddSelection();
    return part;
}

ViewRecipe::Ptr WorkMode::CoverAndPagesEdit(BookDocument& document, bool coverSinglePage)
{
    ViewRecipe::Ptr pages = ViewRecipe::Editing(ViewRecipe::kEditSingle,
                                                new PhysicalNavigation(BookOf(document), false, false, false), document);
    pages->AddLegend<SinglePageNumberLegend>(false);
    pages->AddSelection();
    // Not owning, so the made composite does not delete its parts with itself; the cover part
    // comes first, and vertical keeps its default because only kMetaFacing reads it.
    return ViewRecipe::Composite(ViewRecipe::kMetaEditor, SingleCoverEdit(document, coverSinglePage), std::move(pages),
                                 false);
}

Book& WorkMode::BookOf(BookDocument& document)
{
    // Dereferenced without a check, on the rule that documents given to a work mode hold a book.
    return *document.GetBook();
}
