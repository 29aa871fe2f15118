/*
 * Describes the canvas product to the shared WorkMode machinery. Its page count is fixed, it
 * offers no copy-count choice, and its labels and count texts are German. The preview shows a
 * single cover, editing goes through CoverAndPagesEdit, and there is no overview view. New
 * canvases come from the shared wizard run with ProductType::Canvas, and ordering passes the base
 * class's AskToOrderAllTheSame check.
 */
#include "workmodes/CanvasWorkMode.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "workmodes/NewProductWizard.h"

wxIMPLEMENT_CLASS(CanvasWorkMode, WorkMode);

bool CanvasWorkMode::CanChangePageCount() const
{
    return false;
}

bool CanvasWorkMode::HasCopyCountChoice() const
{
    // Among the card, flipchart and canvas modes here, this is the only one without a copy-count
    // choice.
    return false;
}

wxString CanvasWorkMode::GetSaveLabel() const
{
    return wxS("Leinwand speichern");
}

wxString CanvasWorkMode::GetOrderLabel() const
{
    return wxS("Leinwand bestellen...");
}

wxString CanvasWorkMode::GetNewLabel() const
{
    return wxS("Neue Leinwand...");
}

wxString CanvasWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Leinwand"), wxS("%u Leinwände"));
}

wxString CanvasWorkMode::GetInfoText(const Book& book) const
{
    return FormatLine(book);
}

wxString CanvasWorkMode::GetDescription(const Book& book) const
{
    // Only the canvas adds Keyword(book), and it labels the cover as the frame.
    return wxString::Format(wxS("%s %s, Rahmen %s"), Keyword(book), LayoutName(book), CoverName(book));
}

ViewRecipe::Ptr CanvasWorkMode::PlanPreviewView(BookDocument& document) const
{
    return SingleCoverPreview(BookOf(document), 0);
}

ViewRecipe::Ptr CanvasWorkMode::PlanEditView(BookDocument& document) const
{
    return CoverAndPagesEdit(document, true);
}

ViewRecipe::Ptr CanvasWorkMode::PlanOverviewView(BookDocument&) const
{
    return nullptr;
}

int CanvasWorkMode::GetNavigatorLayout(const Book&) const
{
    return 1;
}

Book* CanvasWorkMode::RunNewProductWizard(wxWindow* parent)
{
    return NewProductWizard::Run(ProductType::Canvas, parent);
}

bool CanvasWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    return AskToOrderAllTheSame(book, page);
}
