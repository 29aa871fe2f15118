/*
 * Drives the kind, size and quantity columns that card and flipchart pages share. Every button
 * click of the page reaches OnButton. A kind click goes through ChooseKind, IsSizeOf and then
 * KindChosen. A size click goes through ChooseSize and SizeChosen, then prices quantities through
 * LayoutOf, CoverOf and PricedPageCount. OnLeave asks LayoutOf and CoverOf again for the selected
 * size. The offered prices and the created document therefore rest on the same subclass answers.
 */
#include "wizard/setup/QuantitySetupPage.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomPanel.h"
#include "dialogs/DialogParts.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/setup/ChoiceColumn.h"
#include "wizard/setup/PricedCountList.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/sizer.h>

using DialogParts::Utf8;

namespace {
constexpr int kColumnGap = 20;
const char* const kChooseQuantity = "Bitte wählen Sie eine Auflage aus.";

// A column of choices in a frame titled title, added to columns.
template <class Column>
Column* AddColumn(CustomPanel* page, const char* title, wxSizer* columns)
{
    CustomPanel* panel = SetupPageParts::AddFramedPanel(page, title, columns, 1);
    auto* column = new Column(page->GetStyle(), panel);
    SetupPageParts::FillPanel(panel, column);
    return column;
}
} // namespace

QuantitySetupPage::QuantitySetupPage(NewProductRequest& request, const GuiStyle* style, MainDialog* host)
    : MainDialogPlugin(style, host), m_request(request), m_columns(new wxGridSizer(1, 3, 0, kColumnGap))
{
    m_kinds = AddColumn<ChoiceColumn>(this, "1. Wählen Sie die Kartenart", m_columns);
    m_sizes = AddColumn<ChoiceColumn>(this, "2. Wählen Sie die Größe", m_columns);
    m_quantities = AddColumn<PricedCountList>(this, "3. Wählen Sie die Menge", m_columns);
    Bind(wxEVT_BUTTON, &QuantitySetupPage::OnButton, this);
}

void QuantitySetupPage::OnButton(wxCommandEvent& event)
{
    // OK and Cancel are handled first, so a dialog button never reaches the column lookups.
    if (SetupPageParts::ProceedOn(this, event.GetId()))
        return;
    const wxObject* sender = event.GetEventObject();
    // A click whose sender belongs to none of the three columns is ignored.
    if (CustomButton* kind = m_kinds->Find(sender))
        ChooseKind(kind);
    else if (CustomButton* size = m_sizes->Find(sender))
        ChooseSize(size);
    else if (CustomButton* quantity = m_quantities->Find(sender))
        m_quantities->Select(quantity);
}

void QuantitySetupPage::ChooseKind(CustomButton* kind)
{
    m_kinds->Select(kind);
    for (CustomButton* size : m_sizes->GetButtons()) {
        // Every size is deselected, so a size of the previous kind cannot stay selected while
        // hidden.
        size->SetSelected(false);
        size->Show(IsSizeOf(*kind, *size));
    }
    m_quantities->HideAll();
    // The hook runs after the sizes are shown and before the Refit calls. A size it chooses, as
    // the card page does for a lone size, is laid out in the same pass.
    KindChosen();
    m_sizes->Refit();
    m_quantities->Refit();
}

void QuantitySetupPage::ChooseSize(CustomButton* size)
{
    // The previous size is deselected before SizeChosen and the price offer run. The clicked size
    // is selected only after its counts are offered.
    m_sizes->Select(nullptr);
    m_quantities->HideAll();
    SizeChosen(*size);
    const PageLayout* layout = LayoutOf(size);
    // Without a layout the page count passed is 0; OfferCopyCounts then leaves the column empty
    // anyway.
    m_quantities->OfferCopyCounts(layout, CoverOf(size), layout ? PricedPageCount(*layout) : 0);
    m_sizes->Select(size);
}

unsigned QuantitySetupPage::GetSelectedQuantity() const
{
    return m_quantities->GetSelectedCount();
}

wxString QuantitySetupPage::GetSelectedLayoutName() const
{
    const PageLayout* layout = LayoutOf(m_sizes->GetSelected());
    return layout ? layout->GetName() : wxString();
}

wxString QuantitySetupPage::GetSelectedCoverName() const
{
    const Cover* cover = CoverOf(m_sizes->GetSelected());
    return cover ? cover->GetName() : wxString();
}

bool QuantitySetupPage::OnLeave()
{
    const unsigned quantity = GetSelectedQuantity();
    // GetSelectedCount gives 0 when no quantity is selected, so the page stays until one is
    // chosen.
    if (quantity == 0)
        return SetupPageParts::Refuse(this, Utf8(kChooseQuantity));
    m_request.SetPageLayout(GetSelectedLayoutName());
    // The variant is set empty and the page count to 0 on every leave. Values left in the request
    // earlier therefore do not reach CreateDocument.
    m_request.SetLayoutVariant(wxString());
    m_request.SetCover(GetSelectedCoverName());
    m_request.SetPageCount(0);
    Book* book = m_request.CreateDocument();
    if (!book)
        return SetupPageParts::Refuse(this, Utf8(kChooseQuantity));
    // The quantity is stored on the new document's root, not in the request.
    book->GetRoot().SetCopyCount(quantity);
    return true;
}
