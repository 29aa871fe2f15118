/*
 * Describes the greeting card to the shared WorkMode machinery. It has a fixed page count with a
 * copy-count choice, German labels and count texts, and a description that gives the cover name
 * before the layout name. The preview comes from CoverPagesPreview and the edit view from
 * CoverAndPagesEdit, with no overview view. New cards come from the shared wizard run with
 * ProductType::Greetingcard.
 */
#include "workmodes/GreetingcardWorkMode.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "workmodes/NewProductWizard.h"

wxIMPLEMENT_CLASS(GreetingcardWorkMode, WorkMode);

bool GreetingcardWorkMode::CanChangePageCount() const
{
    return false;
}

bool GreetingcardWorkMode::HasCopyCountChoice() const
{
    return true;
}

wxString GreetingcardWorkMode::GetSaveLabel() const
{
    return wxS("Grußkarte speichern");
}

wxString GreetingcardWorkMode::GetOrderLabel() const
{
    return wxS("Grußkarte bestellen...");
}

wxString GreetingcardWorkMode::GetNewLabel() const
{
    return wxS("Neue Grußkarte...");
}

wxString GreetingcardWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Grußkarte"), wxS("%u Grußkarten"));
}

wxString GreetingcardWorkMode::GetInfoText(const Book& book) const
{
    return FormatLine(book);
}

wxString GreetingcardWorkMode::GetDescription(const Book& book) const
{
    return wxString::Format(wxS("%s %s"), CoverName(book), LayoutName(book));
}

ViewRecipe::Ptr GreetingcardWorkMode::PlanPreviewView(BookDocument& document) const
{
    return CoverPagesPreview(BookOf(document));
}

ViewRecipe::Ptr GreetingcardWorkMode::PlanEditView(BookDocument& document) const
{
    // Both cover pages, front and back, are designed.
    return CoverAndPagesEdit(document, false);
}

ViewRecipe::Ptr GreetingcardWorkMode::PlanOverviewView(BookDocument&) const
{
    return nullptr;
}

int GreetingcardWorkMode::GetNavigatorLayout(const Book&) const
{
    // Returns 3, a value no other mode here returns.
    return 3;
}

Book* GreetingcardWorkMode::RunNewProductWizard(wxWindow* parent)
{
    // In the default style's wizard flow this kind shares the postcard's setup page and headline,
    // and its cover is preset to "keine".
    return NewProductWizard::Run(ProductType::Greetingcard, parent);
}

bool GreetingcardWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    return AskToOrderAllTheSame(book, page);
}
