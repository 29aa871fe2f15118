/*
 * Describes the postcard to the shared WorkMode machinery. It has a fixed page count with a
 * copy-count choice, German labels and count texts, a preview from CoverPagesPreview and an edit
 * view from CoverAndPagesEdit, with no overview view. New postcards come from the shared wizard
 * run with ProductType::Postcard, and ordering passes AskToOrderAllTheSame.
 */
#include "workmodes/PostcardWorkMode.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "workmodes/NewProductWizard.h"

wxIMPLEMENT_CLASS(PostcardWorkMode, WorkMode);

bool PostcardWorkMode::CanChangePageCount() const
{
    return false;
}

bool PostcardWorkMode::HasCopyCountChoice() const
{
    return true;
}

wxString PostcardWorkMode::GetSaveLabel() const
{
    return wxS("Postkarte speichern");
}

wxString PostcardWorkMode::GetOrderLabel() const
{
    return wxS("Postkarte bestellen...");
}

wxString PostcardWorkMode::GetNewLabel() const
{
    return wxS("Neue Postkarte...");
}

wxString PostcardWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Postkarte"), wxS("%u Postkarten"));
}

wxString PostcardWorkMode::GetInfoText(const Book& book) const
{
    return FormatLine(book);
}

wxString PostcardWorkMode::GetDescription(const Book& book) const
{
    return wxString::Format(wxS("%s %s"), CoverName(book), LayoutName(book));
}

ViewRecipe::Ptr PostcardWorkMode::PlanPreviewView(BookDocument& document) const
{
    return CoverPagesPreview(BookOf(document));
}

ViewRecipe::Ptr PostcardWorkMode::PlanEditView(BookDocument& document) const
{
    // Passes true, as the canvas does, where the greeting card passes false.
    return CoverAndPagesEdit(document, true);
}

ViewRecipe::Ptr PostcardWorkMode::PlanOverviewView(BookDocument&) const
{
    return nullptr;
}

int PostcardWorkMode::GetNavigatorLayout(const Book&) const
{
    return 1;
}

Book* PostcardWorkMode::RunNewProductWizard(wxWindow* parent)
{
    // The wizard presets the cover to "keine" for this kind before any page is shown.
    return NewProductWizard::Run(ProductType::Postcard, parent);
}

bool PostcardWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    return AskToOrderAllTheSame(book, page);
}
