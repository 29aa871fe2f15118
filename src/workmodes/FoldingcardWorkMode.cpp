/*
 * Describes the folding card to the shared WorkMode machinery and, unlike the other card modes,
 * builds its view recipes by hand. Both plans read HasVerticalCover once and pass it on. The
 * cover's orientation therefore decides which outside navigation and legend are used and which
 * navigator layout is reported. Each plan makes two child recipes, outside then inside, and joins
 * them with ViewRecipe::Composite, which takes them over by move.
 */
#include "workmodes/FoldingcardWorkMode.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "editor/legends/FacingCoverLegend.h"
#include "editor/legends/FacingInnerLegend.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "workmodes/NewProductWizard.h"

wxIMPLEMENT_CLASS(FoldingcardWorkMode, WorkMode);

bool FoldingcardWorkMode::CanChangePageCount() const
{
    return false;
}

bool FoldingcardWorkMode::HasCopyCountChoice() const
{
    return true;
}

wxString FoldingcardWorkMode::GetSaveLabel() const
{
    return wxS("Klappkarte speichern");
}

wxString FoldingcardWorkMode::GetOrderLabel() const
{
    return wxS("Klappkarte bestellen...");
}

wxString FoldingcardWorkMode::GetNewLabel() const
{
    return wxS("Neue Klappkarte...");
}

wxString FoldingcardWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Klappkarte"), wxS("%u Klappkarten"));
}

wxString FoldingcardWorkMode::GetInfoText(const Book& book) const
{
    return FormatLine(book);
}

wxString FoldingcardWorkMode::GetDescription(const Book& book) const
{
    return wxString::Format(wxS("%s %s"), CoverName(book), LayoutName(book));
}

// The outside spread and the inside spread at once.
ViewRecipe::Ptr FoldingcardWorkMode::PlanPreviewView(BookDocument& document) const
{
    Book& book = BookOf(document);
    const bool vertical = HasVerticalCover(book);
    ViewRecipe::Ptr cover = ViewRecipe::Readonly(new CoverNavigation(book));
    cover->AddLegend<FacingCoverLegend>(vertical);
    ViewRecipe::Ptr inside = ViewRecipe::Readonly(new FacingNavigation(book));
    inside->AddLegend<FacingInnerLegend>(vertical);
    // kMetaFacing joins the two read-only parts into a MetaFacingView that owns its parts and is
    // laid out by the cover's orientation.
    return ViewRecipe::Composite(ViewRecipe::kMetaFacing, std::move(cover), std::move(inside), true, vertical);
}

// A card folded at its top edge is designed outside page by page, its back
// turned upside down as it is printed, and inside as one spread whose
// legend turns with it; a card folded at its side edits both spreads whole
// (the inside legend takes no part in pointer positions).
ViewRecipe::Ptr FoldingcardWorkMode::PlanEditView(BookDocument& document) const
{
    Book& book = BookOf(document);
    const bool vertical = HasVerticalCover(book);
    ViewRecipe::Ptr cover;
    if (vertical) {
        // A kEditSingle recipe later becomes an EditSingleView; the kEditLayout one below becomes
        // an EditLayoutView.
        cover = ViewRecipe::Editing(ViewRecipe::kEditSingle, new PhysicalNavigation(book, true, false, true), document);
        cover->AddLegend<SingleCoverLegend>(false, true);
    } else {
        cover = ViewRecipe::Editing(ViewRecipe::kEditLayout, new CoverNavigation(book), document);
        cover->AddLegend<FacingCoverLegend>(false, true);
    }
    // Added after the legend. Both outside recipes are editing ones, so GetEditorStack is non-null
    // and a SelectionDecorator is always pushed.
    cover->AddSelection();
    ViewRecipe::Ptr inside = ViewRecipe::Editing(ViewRecipe::kEditLayout, new FacingNavigation(book), document);
    inside->AddLegend<FacingInnerLegend>(vertical, vertical);
    inside->AddSelection();
    // kMetaEditor joins the parts into a MetaEditorView that does not own them (owning false).
    return ViewRecipe::Composite(ViewRecipe::kMetaEditor, std::move(cover), std::move(inside), false);
}

ViewRecipe::Ptr FoldingcardWorkMode::PlanOverviewView(BookDocument&) const
{
    return nullptr;
}

int FoldingcardWorkMode::GetNavigatorLayout(const Book& book) const
{
    // Returns 4 for a card with a vertical cover and 2 otherwise; the other modes return a fixed 1
    // or 3.
    return HasVerticalCover(book) ? 4 : 2;
}

Book* FoldingcardWorkMode::RunNewProductWizard(wxWindow* parent)
{
    return NewProductWizard::Run(ProductType::Foldingcard, parent);
}

bool FoldingcardWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    return AskToOrderAllTheSame(book, page);
}
