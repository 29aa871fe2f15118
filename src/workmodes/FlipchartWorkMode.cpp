/*
 * Describes the flipchart product to the shared WorkMode machinery. It has a fixed page count with
 * a copy-count choice, German labels and count texts, a single-cover preview and an edit view from
 * SingleCoverEdit, with no overview view. New flipcharts come from the shared wizard run with
 * ProductType::Flipchart, and ordering passes AskToOrderAllTheSame.
 */
#include "workmodes/FlipchartWorkMode.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "workmodes/NewProductWizard.h"

wxIMPLEMENT_CLASS(FlipchartWorkMode, WorkMode);

bool FlipchartWorkMode::CanChangePageCount() const
{
    return false;
}

bool FlipchartWorkMode::HasCopyCountChoice() const
{
    return true;
}

wxString FlipchartWorkMode::GetSaveLabel() const
{
    return wxS("Flipchart speichern");
}

wxString FlipchartWorkMode::GetOrderLabel() const
{
    return wxS("Flipchart bestellen...");
}

wxString FlipchartWorkMode::GetNewLabel() const
{
    return wxS("Neues Flipchart...");
}

wxString FlipchartWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Flipchart"), wxS("%u Flipcharts"));
}

wxString FlipchartWorkMode::GetInfoText(const Book& book) const
{
    return FormatLine(book);
}

// The flipchart names its layout first.
wxString FlipchartWorkMode::GetDescription(const Book& book) const
{
    return wxString::Format(wxS("%s %s"), LayoutName(book), CoverName(book));
}

ViewRecipe::Ptr FlipchartWorkMode::PlanPreviewView(BookDocument& document) const
{
    return SingleCoverPreview(BookOf(document), 0);
}

ViewRecipe::Ptr FlipchartWorkMode::PlanEditView(BookDocument& document) const
{
    // The flipchart alone edits through SingleCoverEdit; canvas and postcard use
    // CoverAndPagesEdit.
    return SingleCoverEdit(document, true);
}

ViewRecipe::Ptr FlipchartWorkMode::PlanOverviewView(BookDocument&) const
{
    return nullptr;
}

int FlipchartWorkMode::GetNavigatorLayout(const Book&) const
{
    return 1;
}

Book* FlipchartWorkMode::RunNewProductWizard(wxWindow* parent)
{
    // In the default GUI style this wizard is the framed one, and its setup page shows no
    // headline.
    return NewProductWizard::Run(ProductType::Flipchart, parent);
}

bool FlipchartWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    return AskToOrderAllTheSame(book, page);
}
