/*
 * Describes the photo book to the editor: the labels and texts for saving, ordering and counting,
 * the views it plans and the check before an order. The preview and edit views come from one plan.
 * The two differ only in whether the parts are editing parts with selections. The overview is a
 * multi-facing page overview.
 */
#include "workmodes/BookWorkMode.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "editor/legends/FacingCoverLegend.h"
#include "editor/legends/FacingPageNumberLegend.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "workmodes/NewProductWizard.h"

#include <wx/msgdlg.h>

wxIMPLEMENT_CLASS(BookWorkMode, WorkMode);

namespace {

// The cover spread and the inner spreads, each with its legend; read-only
// parts, or editing parts with the selection.
ViewRecipe::Ptr PlanCoverAndSpreads(BookDocument& document, bool editing)
{
    Book& book = *document.GetBook();
    const bool vertical = WorkMode::HasVerticalCover(book);
    NavigationStrategy* spreads;
    // Only the root's FirstSpreadHasLeftPage flag picks the inner spreads' navigation; the cover
    // always uses CoverNavigation.
    if (book.GetRoot().FirstSpreadHasLeftPage())
        spreads = new FacingNavigation(book);
    else
        spreads = new FacingCoverNavigation(book);
    ViewRecipe::Ptr cover, pages;
    // Editing parts receive the document as well as the navigation; read-only parts receive only
    // the navigation.
    if (editing) {
        cover = ViewRecipe::Editing(ViewRecipe::kEditLayout, new CoverNavigation(book), document);
        pages = ViewRecipe::Editing(ViewRecipe::kEditLayout, spreads, document);
    } else {
        cover = ViewRecipe::Readonly(new CoverNavigation(book));
        pages = ViewRecipe::Readonly(spreads);
    }
    // Both legends are told whether the cover is vertical.
    cover->AddLegend<FacingCoverLegend>(vertical);
    pages->AddLegend<FacingPageNumberLegend>(vertical);
    if (editing) {
        cover->AddSelection();
        pages->AddSelection();
    }
    // The last argument is true for the preview and false for the edit view.
    return ViewRecipe::Composite(ViewRecipe::kMetaEditor, std::move(cover), std::move(pages), !editing);
}

} // namespace

bool BookWorkMode::CanChangePageCount() const
{
    return true;
}

bool BookWorkMode::HasCopyCountChoice() const
{
    return false;
}

wxString BookWorkMode::GetSaveLabel() const
{
    return wxS("Lorvanta speichern");
}

wxString BookWorkMode::GetOrderLabel() const
{
    return wxS("Lorvanta bestellen...");
}

wxString BookWorkMode::GetNewLabel() const
{
    return wxS("Neues Lorvanta...");
}

wxString BookWorkMode::GetCountText(unsigned count) const
{
    // CountText picks the singular or the plural form; for example, a count of 3 fills the %u of
    // the plural.
    return CountText(count, wxS("1 Lorvanta"), wxS("%u Lorvantas"));
}

wxString BookWorkMode::GetInfoText(const Book& book) const
{
    // Three lines, each ending in a newline: binding, format and page count.
    return wxString::Format(wxS("Bindung: %s\nFormat: %s\nSeiten: %u\n"), CoverName(book), LayoutName(book),
                            PageCount(book));
}

wxString BookWorkMode::GetDescription(const Book& book) const
{
    // The keyword, layout name, cover name and page count, in that order.
    return wxString::Format(wxS("%s %s, %s, %u Seiten"), Keyword(book), LayoutName(book), CoverName(book),
                            PageCount(book));
}

ViewRecipe::Ptr BookWorkMode::PlanPreviewView(BookDocument& document) const
{
    return PlanCoverAndSpreads(document, false);
}

ViewRecipe::Ptr BookWorkMode::PlanEditView(BookDocument& document) const
{
    return PlanCoverAndSpreads(document, true);
}

ViewRecipe::Ptr BookWorkMode::PlanOverviewView(BookDocument& document) const
{
    // The overview is told whether the cover is vertical.
    return ViewRecipe::Overview(ViewRecipe::kMultiFacing, HasVerticalCover(BookOf(document)));
}

int BookWorkMode::GetNavigatorLayout(const Book&) const
{
    return 0;
}

// Yes means the user wants to change the page count first.
Book* BookWorkMode::RunNewProductWizard(wxWindow* parent)
{
    return NewProductWizard::Run(ProductType::Book, parent);
}

bool BookWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    // The question asks whether to change the page count before ordering. wxNO is passed with it,
    // where the calendar passes wxYES for a question phrased the other way round. Empty cover
    // pages are listed under the cover's own label.
    return AskAboutEmptyPages(book, page,
                              wxS("Es sind nicht alle Seiten gefüllt. Leere Seiten:\n%s\nMöchten Sie vor der "
                                  "Bestellung die Seitenanzahl ändern?"),
                              wxS("Umschlag"), wxNO);
}
