/*
 * Fills the shared quantity page with card kinds and card layouts. Kind buttons carry their
 * ProductType packed into the client pointer. Size buttons carry a layout of any of the three card
 * types. IsSizeOf pairs the two by the layout's product type. The postage notice is an extra
 * hidden row of the size column. KindChosen hides it on every kind click, and SizeChosen decides
 * again whether it shows.
 */
#include "wizard/setup/NewPostcardDialog.h"

#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomText.h"
#include "controls/GuiStyle.h"
#include "wizard/RequestCatalogue.h"
#include "wizard/setup/ChoiceColumn.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/utils.h>

namespace {
// The card kinds: label and product type.
struct CardKind
{
    const char* label;
    ProductType type;
};
const CardKind kCardKinds[] = {
    {"Postkarte", ProductType::Postcard},
    {"Grußkarte\ninkl. Umschlag", ProductType::Greetingcard},
    {"Klappkarte\ninkl. Umschlag", ProductType::Foldingcard},
};
// Cards with both page sides below this many layout units cost more postage.
constexpr int kLargeLetterSide = 1748;
const char* const kPostageNotice = "Achtung: Höhere Portokosten.\nStand Juni 2010: EUR 1,45";

// The enum value is stored as the pointer's integer value, not as an address. TypeOf undoes the
// same two casts, so a kind's client data must never be read as a layout.
void* TypeData(ProductType type)
{
    return reinterpret_cast<void*>(static_cast<wxUIntPtr>(type));
}

ProductType TypeOf(const CustomButton& kind)
{
    return static_cast<ProductType>(reinterpret_cast<wxUIntPtr>(kind.GetClientData()));
}
} // namespace

NewPostcardDialog::NewPostcardDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                                     const wxString& infoText)
    : QuantitySetupPage(request, style, host)
{
    // The labels hold umlauts and line breaks, so they are decoded with FromUTF8; each button's
    // name is the product type's name.
    for (const CardKind& kind : kCardKinds)
        GetKindList()->AddButton(wxString::FromUTF8(kind.label), ProductTypeName(static_cast<int>(kind.type)),
                                 TypeData(kind.type), true);
    for (const PageLayout* layout :
         RequestCatalogue::LayoutsOf({ProductType::Postcard, ProductType::Greetingcard, ProductType::Foldingcard}))
        GetSizeList()->AddButton(layout->GetDisplayName(), layout->GetName(), const_cast<PageLayout*>(layout), false);
    m_postageNotice = new CustomText(GetSizeList(), wxID_ANY, wxString::FromUTF8(kPostageNotice));
    m_postageNotice->SetForegroundColour(style->GetWarningColour());
    GetSizeList()->AddHidden(m_postageNotice);
    GetKindList()->Refit();
    SetupPageParts::LayOutPage(this, SetupPageParts::MakeHeadline(this, infoText), GetColumns());
}

bool NewPostcardDialog::IsSizeOf(const CustomButton& kind, const CustomButton& size) const
{
    const PageLayout* layout = LayoutOf(&size);
    return layout && layout->GetProductType() == TypeOf(kind);
}

const PageLayout* NewPostcardDialog::LayoutOf(const CustomButton* size) const
{
    return size ? static_cast<const PageLayout*>(size->GetClientData()) : nullptr;
}

const Cover* NewPostcardDialog::CoverOf(const CustomButton* size) const
{
    const PageLayout* layout = LayoutOf(size);
    // A layout without covers yields a null cover, and OfferCopyCounts then leaves the quantity
    // column empty.
    if (!layout || layout->GetCovers().GetKeys().IsEmpty())
        return nullptr;
    return layout->GetCovers().Get(layout->GetCovers().GetKeys()[0]);
}

unsigned NewPostcardDialog::PricedPageCount(const PageLayout& layout) const
{
    return layout.GetProductType() == ProductType::Foldingcard ? 4 : 2;
}

void NewPostcardDialog::KindChosen()
{
    m_postageNotice->Hide();
    CustomButton* only = nullptr;
    // Only shown sizes count, and the loop returns at the second one. For example, a kind with
    // layouts A and B returns at B with nothing chosen, while a kind with only A calls
    // ChooseSize(A), which offers A's quantities without a click.
    for (CustomButton* size : GetSizeList()->GetButtons()) {
        if (!size->IsShown())
            continue;
        if (only)
            return;
        only = size;
    }
    if (only)
        ChooseSize(only);
}

void NewPostcardDialog::SizeChosen(const CustomButton& size)
{
    const wxSize& page = LayoutOf(&size)->GetPageSize();
    // Both sides must be below 1748. A 1500 x 2000 page shows no notice; a 1500 x 1700 page shows
    // it.
    m_postageNotice->Show(page.x < kLargeLetterSide && page.y < kLargeLetterSide);
    // Refit lays the column out again, so the notice's row appears or disappears.
    GetSizeList()->Refit();
}
